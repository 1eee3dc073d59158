/*
 * Opens the presentation, movie and web viewers one after another on a stage for each simulated
 * device, and checks that each tool bar shows whole texts and loaded pictures. The test opens a
 * viewer and lets its page load, then passes it to showBar, which waits for the bar to come to
 * rest, walks its items and keeps a screenshot. The first two viewers open contents of the
 * signed-in library; the web page goes through the action "url".
 */
#include "ViewerStage.h"
#include "support/Test.h"
#include "ui/popups/MoviePopUp.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/popups/UrlPopUp.h"

namespace {

/// Every text that the tool bar shows is whole and no resource key; every picture of it came.
void expectWholeAndPictured(const QQuickItem* bar, const QString& where)
{
    for (const QQuickItem* item : bar->findChildren<QQuickItem*>()) {
        if (!item->isVisible())
            continue;
        const QVariant text = item->property("text");
        // property() gives an invalid QVariant for a name that the item lacks, so contentWidth and
        // font together pick out the items that draw text.
        if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()
            && item->property("contentWidth").isValid() && item->property("font").isValid()) {
            EXPECT_FALSE(text.toString().contains('_'))
                << where.toStdString() << ": " << text.toString().toStdString();
            // Half a unit of slack absorbs fractional text widths: at a width of 80, a
            // contentWidth of 80.4 passes and 80.6 fails.
            EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 0.5)
                << where.toStdString() << ": clipped " << text.toString().toStdString();
            // A text can fit its own item and still run out of the bar, so its right edge is
            // checked in the bar's coordinates too.
            const QRectF shown = item->mapRectToItem(bar, item->boundingRect());
            EXPECT_LE(shown.right(), bar->width() + 0.5)
                << where.toStdString() << ": " << text.toString().toStdString();
        }
        const QVariant source = item->property("source");
        const QVariant status = item->property("status");
        if (source.isValid() && status.isValid() && !source.toString().isEmpty()
            && item->property("sourceSize").isValid()) {
            // 1 is Image.Ready; a picture still loading (2) or failed (3) does not pass.
            EXPECT_EQ(status.toInt(), 1) << where.toStdString() << ": " << source.toString().toStdString();
            EXPECT_GT(item->property("sourceSize").toSizeF().width(), 0) << where.toStdString();
        }
    }
}

/// Brings the viewer's tool bar in and keeps a picture of it.
void showBar(ViewerStage& stage, AWebViewPopUp* viewer, const QString& name, const QString& device)
{
    // On desktops the loading dialog of a built page has brought the bar in already.
    if (!viewer->menuVisible())
        viewer->onNativeMenuBarEvent(AWebViewPopUp::COMMAND_TOGGLE_PRESENTATION_MENU);
    ASSERT_SOON(viewer->header()->y() == 0);
    runEventsFor(300ms);
    const QString where = name + '-' + device;
    expectWholeAndPictured(viewer->header(), where);
    stage.scene().keepScreenshot("viewer-" + where);
}

} // namespace

class ViewerLooks : public testing::TestWithParam<const char*>
{
};

// Test names may not hold a hyphen, so "android-tablet" becomes "androidtablet".
INSTANTIATE_TEST_SUITE_P(Devices, ViewerLooks, testing::Values("desktop", "android-tablet", "android-phone"),
                         [](const auto& info) { return QString(info.param).remove('-').toStdString(); });

TEST_P(ViewerLooks, EveryViewerShowsItsToolBarWholeWithItsIcons)
{
    ViewerStage stage(GetParam());
    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    auto* presentation = stage.current<PresentationPopUp>();
    // A watch counts only the loads that finish after it is made, so it has to exist before the
    // wait.
    PageWatch page(presentation);
    ASSERT_TRUE(page.waitForLoad());
    presentation->header()->toggle(WebViewPopUpHeader::AutoPlay);
    showBar(stage, presentation, "presentation", GetParam());

    ASSERT_TRUE(Content::view(Content::withId("movie_turbine")));
    auto* movie = stage.current<MoviePopUp>();
    PageWatch moviePage(movie);
    ASSERT_TRUE(moviePage.waitForLoad());
    showBar(stage, movie, "movie", GetParam());

    UserInterface::instance().runAction(
        "url#https://valdoro.example/service-and-maintenance-of-small-wind-turbines");
    // Null when no viewer is open or the open one is of another type.
    auto* web = stage.current<UrlPopUp>();
    ASSERT_NE(web, nullptr);
    // Offline the engine shows its own page for the address.
    runEventsFor(1s);
    showBar(stage, web, "web", GetParam());
}
