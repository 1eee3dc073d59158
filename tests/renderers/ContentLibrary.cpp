#include "renderers/ContentLibrary.h"

#include "core/Cache.h"
#include "core/Content.h"
#include "core/FileRecord.h"
#include "core/User.h"
#include "platform/amf/Amf3.h"
#include "platform/store/StoreWriter.h"
#include "support/Test.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>

ContentLibrary::ContentLibrary(const QString& device, const QString& appId)
    : app(device, appId)
{
    Cache::init();
    User::init({{"username", "anna"}, {"password", "Pa55-anna"}, {"language", "en"}});
    Cache::init("anna");
    QDir().mkpath(Cache::userPath());
}

ContentLibrary::~ContentLibrary()
{
    StoreWriter::instance()->flush();
}

void ContentLibrary::build(const QVariantList& contents)
{
    // A tree without a header entry is refused as broken.
    const QVariantList items =
        QVariantList{
            QVariantMap{{"id", "favourites"}, {"pId", "-1"}, {"type", "action"}, {"data", "favorites"}}}
        + contents;
    Content::init(items);
    Cache::addObject(QVariantMap{{"contents", items}, {"user", QVariantMap{{"username", "anna"}}}},
                     Cache::KEY_CONTENT);
}

void ContentLibrary::addPicture(const QString& key, QSize size, bool broken)
{
    const QString hash = QString(key).replace('/', '_');
    const QString path = QDir(Cache::userPath()).filePath(hash + ".png");
    if (broken) {
        writeFile(path, "\x89PNG\r\n\x1a\n but nothing of a picture follows");
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0x2a, 0x7a, 0xb0));
        ASSERT_TRUE(image.save(path));
    }
    const QVariantMap record{{"key", key},
                             {"lang", "x"},
                             {"type", "file"},
                             {"value", QVariantMap{{"hash", hash},
                                                   {"extension", "png"},
                                                   {"size", QFileInfo(path).size()},
                                                   {"type", "image"},
                                                   {"url", "filestorage/images/" + hash + ".png"}}}};
    Cache::editResourceMap().insert(*FileRecord::create(record));
}

QQuickItem* ContentLibrary::showList(ContentListModel& model, bool tiles, QSizeF size, QSizeF cell)
{
    const QByteArray grid = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Renderers
VirtualGrid {
    delegate: ContentGridListRenderer {
        width: GridView.view.cellWidth; height: GridView.view.cellHeight; allowImageCreation: true
    }
}
)";
    const QByteArray rows = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Renderers
VirtualList {
    delegate: ContentRowListRenderer { width: ListView.view.width; allowImageCreation: true }
}
)";
    QQmlComponent component(&app.scene().engine());
    component.setData(tiles ? grid : rows, {});
    auto* list = qobject_cast<QQuickItem*>(component.beginCreate(app.scene().engine().rootContext()));
    EXPECT_TRUE(list) << component.errorString().toStdString();
    if (!list)
        return nullptr;
    app.scene().add(list);
    list->setSize(size);
    if (tiles) {
        list->setProperty("cellWidth", cell.width());
        list->setProperty("cellHeight", cell.height());
    }
    list->setProperty("model", QVariant::fromValue(&model));
    component.completeCreate();
    app.settle();
    return list;
}

QMap<int, AContentListRenderer*> ContentLibrary::renderers(QQuickItem* list)
{
    QMap<int, AContentListRenderer*> shown;
    for (QQuickItem* child : qvariant_cast<QQuickItem*>(list->property("contentItem"))->childItems())
        if (auto* renderer = qobject_cast<AContentListRenderer*>(child); renderer && renderer->isVisible())
            shown.insert(renderer->index(), renderer);
    return shown;
}

QVariantList ContentLibrary::storedItems()
{
    StoreWriter::instance()->flush();
    const auto read = Amf3::read(readFile(QDir(Cache::userPath()).filePath("content.dat")));
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    return read.value.toMap().value("contents").toList();
}

QVariantMap ContentLibrary::storedItem(const QString& id)
{
    for (const QVariant& item : storedItems())
        if (item.toMap().value("id").toString() == id)
            return item.toMap();
    return {};
}

QVariantMap contentItem(const QString& id, const QVariantMap& more)
{
    QVariantMap fields{{"id", id}, {"pId", "folder"}, {"title", id}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}
