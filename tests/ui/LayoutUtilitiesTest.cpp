/*
 * Checks the theme's layout parts: fitted pictures, spacers, coloured quads and scroll bars.
 * Pictures are tested first by the arithmetic of their placement, then by pixels of a grabbed
 * scene, and then against a local server that can be stopped or made to fail. The scroll bar tests
 * put a bar on a list of known height and compare its share and position with the list's contentY.
 * Loading and the bar's appearance take time, so the tests wait for them before they measure.
 */
#include "quicksupport/QuickScene.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/ThemeEdition.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/ATheme.h"
#include "ui/theme/DesktopScrollBar.h"
#include "ui/theme/FittedImageLoader.h"
#include "ui/theme/LayoutQuad.h"
#include "ui/theme/ThemeImages.h"
#include "ui/theme/VSpacer.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

/// A 400 by 200 picture: a red quarter on the left, a green half in the middle, a blue quarter on the right.
QString writeBands()
{
    QImage image(400, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 100, 200, Qt::red);
    painter.fillRect(100, 0, 200, 200, Qt::green);
    painter.fillRect(300, 0, 100, 200, Qt::blue);
    // Painting ends before the image is saved.
    painter.end();
    QString path = scratchPath("bands.png");
    EXPECT_TRUE(image.save(path));
    return path;
}

// The boxes stand apart, so that one grabbed image can judge them all. The covering picture is
// wider than its box and would show beside it if it were not cut.
const QByteArray FITTED = R"(
import QtQuick
import Kestrova.Theme

Rectangle {
    color: "#000000"
    property string picture
    FittedImageLoader { objectName: "cover"; x: 0; y: 0; width: 100; height: 100; source: picture }
    FittedImageLoader { objectName: "fit"; x: 200; y: 0; width: 100; height: 100; source: picture; seamless: false }
    FittedImageLoader { objectName: "tinted"; x: 0; y: 200; width: 100; height: 100; source: picture; color: "#808080" }
    FittedImageLoader { objectName: "unsized" }
}
)";

// The loader is the root and has no source yet, so a test can attach its spy before any loading
// starts.
const QByteArray FITTED_ONE = R"(
import QtQuick
import Kestrova.Theme
FittedImageLoader { width: 100; height: 100 }
)";

} // namespace

TEST(FittedImageLoader, PlacesThePictureCentredCoveringOrFittingTheBox)
{
    // Covering takes the larger of the two scales, fitting the smaller, and what remains is split
    // evenly. For 400 by 200 in a box of 100 by 100 the scales are 0.25 and 0.5: covering gives
    // 200 by 100 at x = (100 - 200) / 2 = -50, fitting gives 100 by 50 at y = (100 - 50) / 2 = 25.
    // A picture without a size gives an empty rectangle.
    const struct
    {
        QSizeF picture, box;
        bool seamless;
        QRectF placed;
    } cases[] = {
        {{400, 200}, {100, 100}, true, {-50, 0, 200, 100}},
        {{400, 200}, {100, 100}, false, {0, 25, 100, 50}},
        {{200, 400}, {100, 100}, true, {0, -50, 100, 200}},
        {{100, 100}, {300, 100}, false, {100, 0, 100, 100}},
        {{100, 100}, {300, 100}, true, {0, -100, 300, 300}},
        {{}, {100, 100}, true, {}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(FittedImageLoader::fit(example.picture, example.box, example.seamless), example.placed)
            << example.picture.width() << "x" << example.picture.height() << " seamless " << example.seamless;
}

TEST(FittedImageLoader, LoadsThePictureAtTheSizeShownAndCutsItToTheBox)
{
    ThemeEdition edition(ThemeEdition::KESTROVA);
    QuickScene scene({400, 400});
    ThemeImages::install(scene.engine());
    // The file's address is handed to the scene as its `picture` property, which three of the
    // loaders bind to; the unsized one has no source.
    scene.load(FITTED, {{"picture", QUrl::fromLocalFile(writeBands()).toString()}});
    auto* cover = scene.find<FittedImageLoader>("cover");
    auto* fit = scene.find<FittedImageLoader>("fit");
    auto* unsized = scene.find<FittedImageLoader>("unsized");
    ASSERT_TRUE(cover && fit && unsized);
    // The pictures don't load at once, and loaderRect and the pixels below are only of use when
    // all three are there.
    ASSERT_SOON(cover->isLoaded() && fit->isLoaded() && scene.find<FittedImageLoader>("tinted")->isLoaded());
    EXPECT_EQ(cover->loaderRect(), QRectF(-50, 0, 200, 100));
    for (const FittedImageLoader* loader : {cover, fit}) {
        const auto* drawn = loader->findChild<QQuickItem*>("picture");
        ASSERT_TRUE(drawn);
        EXPECT_EQ(QRectF(drawn->position(), drawn->size()), loader->loaderRect())
            << "drawn where it was placed";
    }
    // Without a size or a source the loader takes 32 by 32.
    EXPECT_EQ(unsized->size(), QSizeF(32, 32));

    const QImage shot = scene.grab();
    // Covering: only the green middle shows. Fitting: a band of the box stays free above and below.
    for (const int x : {2, 50, 97})
        EXPECT_EQ(shot.pixelColor(x, 50), QColor(Qt::green)) << x;
    // The fitted picture fills y from 25 to 75 of a box that starts at x = 200, so rows 10 and 90
    // show the background. Its red quarter spans x from 200 to 225 and its blue one from 275 to
    // 300.
    EXPECT_EQ(shot.pixelColor(250, 10), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(250, 90), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(210, 50), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(290, 50), QColor(Qt::blue));
    // Tinted in the theme's provider: green times grey.
    EXPECT_EQ(shot.pixelColor(50, 250), QColor(0, 0x80, 0));

    // Setting the source it has loads nothing anew.
    QSignalSpy changes(cover, &FittedImageLoader::sourceChanged);
    cover->setSource(cover->source());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(cover->isLoaded());
}

TEST(FittedImageLoader, LoadsARemotePictureThroughTheAppsNetworkAtTheSizeShown)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    QuickScene scene({200, 200});
    scene.load(FITTED_ONE);
    auto* loader = qobject_cast<FittedImageLoader*>(scene.root());
    ASSERT_TRUE(loader);
    // A name under "localhost", which only the app's own network sends to loopback.
    loader->setSource("http://cdn." + server.baseDomain() + "/sample/avatar.png");
    ASSERT_SOON(loader->isLoaded());
    // A square picture in a square box fills it exactly, covering or not.
    EXPECT_EQ(loader->loaderRect(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(loader->loader()->implicitWidth(), 100) << "decoded at the size shown, not at its own 256";
}

// Any warning fails a test: a picture that cannot be had gives none, only the empty picture and `error`.
TEST(FittedImageLoader, TellsWhenThePictureCannotBeLoadedAndWarnsOfNothing)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const QString remote = "http://cdn." + server.baseDomain() + "/sample/avatar.png";
    const QString broken = scratchPath("broken.png");
    writeFile(broken, "not a picture");
    // This server is started only to get an address of the usual form, then stopped, so that the
    // request finds nobody to answer.
    LibraryServer gone;
    ASSERT_TRUE(gone.start());
    const QString unreachable = "http://cdn." + gone.baseDomain() + "/sample/avatar.png";
    ASSERT_TRUE(gone.stop());

    const struct
    {
        const char* name;
        QString source;
        // Set only for the cases in which the running server misbehaves; the others fail by their
        // source alone.
        std::optional<LibraryServer::Fault> fault;
    } cases[] = {
        {"a file that is gone", QUrl::fromLocalFile(scratchPath("missing.png")).toString(), {}},
        {"a file that is no picture", QUrl::fromLocalFile(broken).toString(), {}},
        {"a server that is gone", unreachable, {}},
        {"a server that refuses", remote, LibraryServer::Fault::Refuse},
        {"a missing file on the server", remote, LibraryServer::Fault::NotFound},
        {"a broken answer", remote, LibraryServer::Fault::CutShort},
    };
    for (const auto& example : cases) {
        if (example.fault) {
            ASSERT_TRUE(server.setFault("sample/avatar.png", *example.fault, 0));
        }
        // A scene for each case, so that no loader carries a picture or an error over from the
        // case before.
        QuickScene scene({200, 200});
        scene.load(FITTED_ONE);
        auto* loader = qobject_cast<FittedImageLoader*>(scene.root());
        ASSERT_TRUE(loader);
        // Attached before the source is set, so an error reported straight away is counted too.
        QSignalSpy errors(loader, &FittedImageLoader::error);
        loader->setSource(example.source);
        ASSERT_SOON(errors.count() == 1) << example.name;
        EXPECT_FALSE(loader->isLoaded()) << example.name;
        EXPECT_TRUE(loader->loaderRect().isEmpty()) << example.name;
        // Otherwise the fault would still stand in the next case and in the load after the loop.
        ASSERT_TRUE(server.clearFaults());
    }

    // The server answers again: the picture that failed comes when it is next shown.
    QuickScene scene({200, 200});
    scene.load(FITTED_ONE);
    auto* again = qobject_cast<FittedImageLoader*>(scene.root());
    ASSERT_TRUE(again);
    // The same address failed three times above, so this also shows that a failure is not
    // remembered for it.
    again->setSource(remote);
    ASSERT_SOON(again->isLoaded());
}

TEST(LayoutUtilities, ASpacerIsAnUntouchableGapAndAQuadFillsItsSize)
{
    // Made without a scene: the argument becomes the height and the width is 1.
    VSpacer spacer(20);
    EXPECT_EQ(spacer.size(), QSizeF(1, 20));
    EXPECT_EQ(spacer.implicitHeight(), 20);
    EXPECT_EQ(spacer.acceptedMouseButtons(), Qt::NoButton);
    EXPECT_FALSE(spacer.acceptTouchEvents());

    QuickScene scene({300, 100});
    scene.load(R"(
import QtQuick
import Kestrova.Theme
Rectangle { color: "#ffffff"; LayoutQuad { objectName: "quad"; width: 10; height: 10; color: "#336699" } }
)");
    auto* quad = scene.find<LayoutQuad>("quad");
    ASSERT_TRUE(quad);
    // Resized after loading, so the colour has to follow the new size. The quad then covers x from
    // 0 to 199 in row 0 only: the pixel at 199 is the last one inside, while (200, 0) and (100, 1)
    // lie just outside.
    quad->setSize({200, 1});
    const QImage shot = scene.grab();
    EXPECT_EQ(shot.pixelColor(199, 0), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(shot.pixelColor(100, 1), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(200, 0), QColor(Qt::white));
}

namespace {

// 100 rows of 20 make 2000 of content in a view of 200, the numbers the scroll bar test counts on.
const QByteArray LIST = R"(
import QtQuick
import Kestrova.Kit
Stage {
    ListView {
        objectName: "list"
        width: 300; height: 200
        model: 100
        delegate: Rectangle { required property int index; width: 300; height: 20; color: index % 2 ? "#eeeeee" : "#ffffff" }
    }
}
)";

} // namespace

TEST(DesktopScrollBar, GivesDesktopListsAPermanentBarDrivenByTheMouse)
{
    ThemeEdition edition(ThemeEdition::KESTROVA);
    // Null is accepted as a list and gives no bar.
    EXPECT_EQ(DesktopScrollBar::addVerticalScrollbars(nullptr), nullptr);
    QuickScene scene({400, 300});
    ThemeImages::install(scene.engine());
    scene.load(LIST);
    QQuickItem* list = scene.find("list");
    DesktopScrollBar* bar = DesktopScrollBar::addVerticalScrollbars(list);
    ASSERT_TRUE(bar);
    runPendingEvents();
    // The bar takes over: the list no longer scrolls by being dragged, but the wheel must still
    // move it, as tested below.
    EXPECT_FALSE(list->property("interactive").toBool());
    EXPECT_EQ(bar->x() + bar->width(), list->width());
    // The share of the content in view: 200 / 2000.
    EXPECT_DOUBLE_EQ(bar->visibleSize(), 0.1);
    // The bar stands once the list has settled.
    ASSERT_TRUE(waitUntil([bar] { return bar->isShown(); }, 1s));

    auto* increment = bar->findChild<QQuickItem*>("increment");
    ASSERT_TRUE(increment);
    scene.click(increment);
    EXPECT_GT(list->property("contentY").toDouble(), 0);
    const double afterStep = list->property("contentY").toDouble();
    // A negative turn of the wheel scrolls towards the end.
    scene.wheel(QuickScene::pointIn(list), -2);
    EXPECT_GT(list->property("contentY").toDouble(), afterStep);
    EXPECT_GT(bar->position(), 0);
    scene.keepScreenshot("desktop-scroll-bar");
    // A target past the end stops at the end. There contentY is 2000 - 200 = 1800, and the
    // position, a share of the whole content, is 1800 / 2000 = 0.9 and not 1.
    bar->scrollTo(2);
    EXPECT_EQ(list->property("contentY").toDouble(), 1800);
    EXPECT_DOUBLE_EQ(bar->position(), 0.9);
    auto* track = bar->findChild<QQuickItem*>("track");
    auto* thumb = bar->findChild<QQuickItem*>("thumb");
    ASSERT_TRUE(track && thumb);
    EXPECT_NEAR(thumb->y() + thumb->height(), track->height(), 0.01) << "at the end the thumb ends its track";
    // Dragged back by the whole of its travel, the thumb takes the list to its start.
    bar->dragThumb(bar->position(), -(track->height() - thumb->height()));
    EXPECT_NEAR(list->property("contentY").toDouble(), 0, 0.01);
    EXPECT_NEAR(thumb->y(), 0, 0.01);

    // A list that is dropped takes its bar and the bar's view along.
    const QPointer<DesktopScrollBar> owned = bar;
    const QPointer<QQuickItem> view = bar->view();
    ASSERT_TRUE(view);
    delete list;
    EXPECT_TRUE(owned.isNull());
    EXPECT_TRUE(view.isNull());
}

TEST(SimpleScrollBar, ShowsTheThemesThumbWhileAListWithoutAFullBarMoves)
{
    ThemeEdition edition(ThemeEdition::KESTROVA, themePhoneFacts());
    QuickScene scene({400, 300});
    ThemeImages::install(scene.engine());
    scene.load(R"(
import QtQuick
import Kestrova.Kit
Stage {
    VirtualList {
        objectName: "list"
        width: 300; height: 200
        model: 100
        delegate: Rectangle { required property int index; width: 300; height: 20 }
    }
}
)");
    QQuickItem* list = scene.find("list");
    QQuickItem* thumb = nullptr;
    // More than one part can be called "thumb", so the one whose parent is marked vertical is
    // taken.
    for (auto* part : list->findChildren<QQuickItem*>("thumb"))
        if (part->parentItem() && part->parentItem()->property("vertical").toBool())
            thumb = part;
    ASSERT_TRUE(thumb);
    EXPECT_FALSE(thumb->isVisible()) << "at rest";

    // A finger's moves come some milliseconds apart; the list may take no drag from moves that all come
    // at once.
    const QPoint from = QuickScene::pointIn(list);
    scene.touchPress(from);
    // Ten moves of 12 pixels each drag the list up by 120 in all, and the finger stays down until
    // the checks are done, as the thumb shows only while the list moves.
    for (int step = 1; step <= 10; ++step) {
        runEventsFor(20ms);
        scene.touchMove(from - QPoint(0, 12 * step));
    }
    EXPECT_TRUE(thumb->isVisible()) << "while the list is dragged";
    EXPECT_GT(thumb->height(), 0);
    // The expected picture is read from the theme's registry, so the test holds whatever file the
    // theme names there.
    const auto skin = StyleRegistry::instance().lookFor(StyleRegistry::BUTTON,
                                                        ATheme::THEME_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB);
    ASSERT_TRUE(skin && !skin->skin.isEmpty());
    const auto* picture = thumb->findChild<QQuickItem*>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->property("source").toUrl().toString(), skin->skin);
    scene.touchRelease(from - QPoint(0, 120));
}

// The content counts the margins in: rows of 40 plus 30 above and 10 below. The number of rows is
// changed while the bar exists, so it has to appear and vanish by itself.
TEST(DesktopScrollBar, StandsOnlyWhileTheListHoldsMoreThanItShowsAndReachesItsMargins)
{
    ThemeEdition edition(ThemeEdition::KESTROVA);
    QuickScene scene({400, 300});
    ThemeImages::install(scene.engine());
    scene.load(R"(
import QtQuick
import Kestrova.Kit
Stage {
    GridView {
        objectName: "grid"
        width: 300; height: 200
        topMargin: 30; bottomMargin: 10
        cellWidth: 300; cellHeight: 40
        model: 4
        delegate: Rectangle { required property int index; width: 300; height: 40; color: "#eeeeee" }
    }
}
)");
    QQuickItem* grid = scene.find("grid");
    DesktopScrollBar* bar = DesktopScrollBar::addVerticalScrollbars(grid);
    ASSERT_TRUE(bar);
    // Lets the bar measure the list first, so that being hidden is its answer and not merely its
    // state before it has looked.
    runPendingEvents();
    // 4 rows of 40 and the margins make 200: the whole shows.
    ASSERT_TRUE(bar->view());
    EXPECT_FALSE(bar->isShown());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_DOUBLE_EQ(bar->visibleSize(), 1);

    grid->setProperty("model", 10);
    ASSERT_TRUE(waitUntil([bar] { return bar->isShown(); }, 1s)) << "ten rows no longer fit";
    EXPECT_TRUE(bar->isVisible());
    // Ten rows make 400, with the margins 440, so about 0.45 of the content is in view.
    EXPECT_DOUBLE_EQ(bar->visibleSize(), 200.0 / (30 + 400 + 10));
    EXPECT_DOUBLE_EQ(bar->position(), 0) << "at rest the top margin shows";
    bar->scrollTo(1);
    // contentY counts from the first row, so the top margin lies at negative values: it runs from
    // -30 at the start to 210 at the end, 440 - 200 = 240 in all.
    EXPECT_DOUBLE_EQ(grid->property("contentY").toDouble(), 400 + 10 - 200)
        << "the end takes in the bottom margin";
    bar->scrollTo(0);
    EXPECT_DOUBLE_EQ(grid->property("contentY").toDouble(), -30) << "the start takes in the top margin";

    // Two rows and the margins make 120, which fits into 200 again.
    grid->setProperty("model", 2);
    ASSERT_TRUE(waitUntil([bar] { return !bar->isShown(); }, 1s));
    EXPECT_FALSE(bar->isVisible());
}

TEST(DesktopScrollBar, LeavesListsOfPhonesAsTheyAre)
{
    ThemeEdition edition(ThemeEdition::KESTROVA, themePhoneFacts());
    QuickScene scene({400, 300});
    scene.load(LIST);
    QQuickItem* list = scene.find("list");
    // On a phone no bar is made in either direction, and the list stays open to dragging.
    EXPECT_EQ(DesktopScrollBar::addVerticalScrollbars(list), nullptr);
    EXPECT_EQ(DesktopScrollBar::addHorizontalScrollbars(list), nullptr);
    EXPECT_TRUE(list->property("interactive").toBool());
}
