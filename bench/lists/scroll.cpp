// Scrolling a folder of 5,000 contents with their thumbnails in the content grid, against a bare GridView
// that shows the same pictures and titles in cells of the same size, in the same window. Each frame moves
// the list on and draws the window; the figure is the 95th percentile of the frame times. Both sides
// take turns, each run starting further down the list. The line also tells how many renderers the grid
// had made at the top and at the end, and its resident memory after a short scroll, a long one and one as
// long again, garbage collected and with the allocator's free memory handed back.

#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/FileRecord.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/AppDescriptor.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/SecretStore.h"
#include "support/AppStart.h"
#include "support/Measure.h"
#include "ui/renderers/AContentListRenderer.h"
#include "ui/screens/lists/ComplexContentListScreen.h"
#include "ui/screens/lists/ListScreens.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <iostream>

namespace {

constexpr int CONTENTS = 5000;
constexpr auto FOLDER = "bench_folder";
constexpr int RUNS = 3;
constexpr int FRAMES_PER_RUN = 400;
// A fast fling: about 7,000 design pixels a second at 60 frames a second.
constexpr double STEP = 120;

void serveEvents(std::chrono::milliseconds duration)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < duration.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

/// The resident set of this process, in bytes.
double residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QFile::ReadOnly))
        std::abort();
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE));
}

QString titleOf(int i)
{
    return QString("Document %1, the technical data sheet").arg(i + 1);
}

/// The folder, its contents and a distinct thumbnail for each in the user's folder, as a login leaves them.
void buildLibrary()
{
    QVariantList items{
        QVariantMap{{"id", "favourites"}, {"pId", "-1"}, {"type", "action"}, {"data", "favorites"}},
        QVariantMap{{"id", FOLDER}, {"pId", "0"}, {"title", "Data sheets"}},
    };
    QDir().mkpath(Cache::userPath());
    for (int i = 0; i < CONTENTS; ++i) {
        const QString key = QString("bench_thumb_%1").arg(i);
        items.append(
            QVariantMap{{"id", QString("bench_%1").arg(i)},
                        {"pId", FOLDER},
                        {"title", titleOf(i)},
                        {"img", key},
                        {"type", "pdf"},
                        {"share", 1},
                        {"data", QVariantMap{{"resource", "bench_document"}, {"date", 1700000000 + i}}}});

        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 37 % 360, 120, 200));
        QPainter painter(&picture);
        painter.fillRect(20 + i % 200, 30, 80, 120, QColor::fromHsv(i * 71 % 360, 200, 120));
        painter.drawText(QRect(0, 180, 320, 40), Qt::AlignCenter, QString::number(i + 1));
        painter.end();
        const QString path = QDir(Cache::userPath()).filePath(key + ".png");
        if (!picture.save(path, "PNG", 90))
            std::exit(1);
        const QVariantMap record{{"key", key},
                                 {"lang", "x"},
                                 {"type", "file"},
                                 {"value", QVariantMap{{"hash", key},
                                                       {"extension", "png"},
                                                       {"size", QFileInfo(path).size()},
                                                       {"type", "image"},
                                                       {"url", "filestorage/images/" + key + ".png"}}}};
        Cache::editResourceMap().insert(*FileRecord::create(record));
    }
    bool built = false;
    Content::init(items, [&] { built = true; });
    waitFor([&] { return built; }, "the content tree");
}

/// One side of the benchmark: a list on the stage that can be scrolled.
struct Side
{
    std::function<void()> show;
    std::function<void()> hide;
    std::function<QQuickItem*()> list;
};

/// The frame times, in milliseconds, of a scroll from that position down by `frames` steps.
QList<double> scroll(QQuickWindow& window, QQuickItem* list, double from, int frames)
{
    QList<double> times;
    list->setProperty("contentY", from);
    window.grabWindow();
    serveEvents(300ms);
    const double step = dip(STEP);
    for (int frame = 0; frame < frames; ++frame) {
        QElapsedTimer timer;
        timer.start();
        list->setProperty("contentY", from + step * (frame + 1));
        QCoreApplication::processEvents();
        // Grabbing the window polishes its items and draws it, as a frame does.
        window.grabWindow();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

double percentile95(QList<double> values)
{
    std::ranges::sort(values);
    return values.isEmpty() ? 0 : values.at(qsizetype(std::ceil(0.95 * double(values.size()))) - 1);
}

/// The item renderers that the list has made, in view or kept for reuse.
QList<AContentListRenderer*> renderersOf(QQuickItem* list)
{
    QList<AContentListRenderer*> made;
    for (QQuickItem* item : qvariant_cast<QQuickItem*>(list->property("contentItem"))->childItems())
        if (auto* renderer = qobject_cast<AContentListRenderer*>(item))
            made.append(renderer);
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    quietTraces();
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    const QTemporaryDir folder;

    Runtime runtime(AppDescriptor{"com.kestrova", "2.4.1"}, KESTROVA_APP_FOLDER,
                    SimulatedDevice::create("desktop", folder.filePath("storage")));
    startEnvironment();
    Theme::build();
    Cache::init();
    User::init({{"username", "anna.lind"}, {"password", "harbour-light"}, {"language", "en"}});
    Cache::init("anna.lind");
    buildLibrary();
    registerListScreens();

    QQuickWindow window;
    window.resize(runtime.device().facts().stageSize);
    window.show();
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    ThemeImages::install(engine);
    QQmlComponent stageComponent(&engine);
    stageComponent.setData("import Kestrova.Kit\nStage {}\n", QUrl());
    std::unique_ptr<QObject> stageObject(stageComponent.create());
    auto* stage = qobject_cast<QQuickItem*>(stageObject.get());
    stage->setParentItem(window.contentItem());
    stage->setSize(window.size());

    // Ours: the folder's grid as the content area beside a folder column shows it.
    auto* navigator = new ContentNavigator;
    navigator->setParent(stage);
    navigator->setParentItem(stage);
    navigator->setSize(window.size());
    auto* grid = qobject_cast<ComplexContentListScreen*>(
        navigator->setContent(Content::withId(FOLDER), ContentNavigator::Style::None));
    if (!grid)
        std::exit(1);
    serveEvents(1000ms);
    waitFor([&] { return grid->list() && grid->list()->isVisible() && !renderersOf(grid->list()).isEmpty(); },
            "the grid's items");
    const auto firstPicture = [&] {
        const QList<AContentListRenderer*> shown = renderersOf(grid->list());
        return std::ranges::any_of(shown, [](auto* tile) { return !tile->imageSource().isEmpty(); });
    };
    waitFor(firstPicture, "the grid's pictures");

    // The floor: a bare grid of the same pictures and titles, in cells of the same size and place.
    QVariantList floorItems;
    for (int i = 0; i < CONTENTS; ++i)
        floorItems.append(
            QVariantMap{{"picture", *Cache::getFileUrlByResKey(QString("bench_thumb_%1").arg(i))},
                        {"title", titleOf(i)}});
    QQmlComponent floorComponent(&engine);
    floorComponent.setData(R"(
import QtQuick
GridView {
    id: grid
    property real itemWidth
    property real itemHeight
    delegate: Item {
        width: grid.itemWidth
        height: grid.itemHeight
        required property var modelData
        Image {
            x: 10; y: 10
            width: parent.width - 20
            height: 0.66 * parent.height - 20
            source: modelData.picture
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Text {
            x: 10; y: 0.66 * parent.height + 10
            width: parent.width - 20
            wrapMode: Text.Wrap
            text: modelData.title
        }
    }
}
)",
                           QUrl());
    std::unique_ptr<QObject> floorObject(floorComponent.create());
    auto* floorList = qobject_cast<QQuickItem*>(floorObject.get());
    if (!floorList) {
        std::cerr << qPrintable(floorComponent.errorString()) << std::endl;
        return 1;
    }
    QQuickItem* ourList = grid->list();
    for (const char* property :
         {"itemWidth", "itemHeight", "cellWidth", "cellHeight", "topMargin", "bottomMargin"})
        floorList->setProperty(property, ourList->property(property));
    floorList->setPosition(ourList->mapToItem(stage, QPointF()));
    floorList->setSize(ourList->size());
    floorList->setProperty("model", floorItems);

    const Side ours{[&] { navigator->setVisible(true); }, [&] { navigator->setVisible(false); },
                    [&] { return ourList; }};
    const Side bare{[&] { floorList->setParentItem(stage); }, [&] { floorList->setParentItem(nullptr); },
                    [&] { return floorList; }};

    const qsizetype renderersAtTop = renderersOf(ourList).size();
    const double rowHeight = ourList->property("cellHeight").toDouble();
    const double columns = std::round(ourList->width() / ourList->property("cellWidth").toDouble());
    const double end = std::ceil(CONTENTS / columns) * rowHeight - ourList->height();

    // The grid alone first: its resident memory after a short scroll, after a long one and after one as
    // long again, each from where the last ended.
    ours.show();
    const auto settledMemory = [&] {
        serveEvents(300ms);
        window.grabWindow();
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the allocator keeps free for later is no memory in use.
        malloc_trim(0);
        return residentBytes();
    };
    scroll(window, ourList, 0, 20);
    const double afterShortScroll = settledMemory();
    const int longScroll = RUNS * FRAMES_PER_RUN;
    scroll(window, ourList, 20 * dip(STEP), longScroll);
    const double afterLongScroll = settledMemory();
    scroll(window, ourList, (20 + longScroll) * dip(STEP), longScroll);
    const double afterLongerScroll = settledMemory();
    const qsizetype renderersAtEnd = renderersOf(ourList).size();
    ours.hide();
    // The floor once before measuring, so that both start with their caches warm.
    bare.show();
    scroll(window, floorList, 0, 20);
    bare.hide();

    QList<double> ourTimes;
    QList<double> floorTimes;
    const double run = FRAMES_PER_RUN * dip(STEP);
    for (int i = 0; i < RUNS; ++i) {
        const double from = std::min(end - run, i * (end - run) / std::max(1, RUNS - 1));
        for (const Side* side : {&ours, &bare}) {
            side->show();
            (side == &ours ? ourTimes : floorTimes) += scroll(window, side->list(), from, FRAMES_PER_RUN);
            side->hide();
        }
    }
    report("scroll", percentile95(ourTimes), percentile95(floorTimes),
           QString("contents=%1 frames=%2 renderers=%3/%4 memory_mb=%5/%6/%7")
               .arg(CONTENTS)
               .arg(ourTimes.size())
               .arg(renderersAtTop)
               .arg(renderersAtEnd)
               .arg(afterShortScroll / 1e6, 0, 'f', 1)
               .arg(afterLongScroll / 1e6, 0, 'f', 1)
               .arg(afterLongerScroll / 1e6, 0, 'f', 1));
    floorObject.reset();
    delete navigator;
    return 0;
}
