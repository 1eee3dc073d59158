/*
 * Builds the slide picture that a drag carries: a QML item that gets its size, image and shadow as
 * it is created and is handed to the caller without a parent.
 */
#include "ui/editor/SlideDragPicture.h"

#include "core/Cache.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "ui/kit/ViewItem.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

QQuickItem* SlideDragPicture::create(const QQuickItem* from, const std::optional<QString>& thumb)
{
    QQmlEngine* engine = nullptr;
    // The nearest ancestor with an engine serves when the item itself has none.
    for (const QQuickItem* item = from; item && !engine; item = item->parentItem())
        engine = qmlEngine(item);
    if (!engine)
        return nullptr;
    QString source;
    if (thumb && !thumb->isEmpty()) {
        Cache::FileUrlOptions options;
        options.fallbackToUrl = false;
        source = Cache::getFileUrlByResKey(*thumb, options).value_or(QString());
    }
    QQmlComponent component(engine, ViewItem::moduleFile("Kestrova.Editor", "SlideDragPictureView.qml"));
    // The size comes to 320 by 240 design pixels, 1.25 times 256 by 192.
    QObject* made = component.createWithInitialProperties(
        {{"width", dip(SCALE * THUMB_WIDTH)},
         {"height", dip(SCALE * THUMB_HEIGHT)},
         {"opacity", OPACITY},
         {"source", source},
         {"shadowColor", QColor(QRgb(Resource::color("editor_slide_list_shadow")))},
         {"shadowOffset", dip(8)}});
    auto* picture = qobject_cast<QQuickItem*>(made);
    if (!picture) {
        qWarning("SlideDragPicture: %s", qPrintable(component.errorString()));
        // The root object may exist without being a visual item; where creation failed it is null,
        // and deleting null does nothing.
        delete made;
        return nullptr;
    }
    picture->setTransformOrigin(QQuickItem::Center);
    return picture;
}
