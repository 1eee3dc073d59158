#include "ViewerStage.h"
#include "core/Cache.h"
#include "core/ResetController.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedOrientation.h"
#include "support/Test.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/popups/MoviePopUp.h"
#include "ui/popups/PdfJsPopUp.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/popups/UrlPopUp.h"
#include "ui/popups/Viewers.h"
#include "ui/webview/TemplatePage.h"

#include <QDir>

#include <csignal>

namespace {

/// What the player of the movie page holds, once it has read the file's first frame.
std::optional<QString> playerState(ViewerStage& stage, AWebViewPopUp* viewer)
{
    std::optional<QString> state;
    (void)waitUntil(
        [&] {
            state = stage.probe(
                viewer, "(function () { var p = document.getElementById('player');"
                        " return p.readyState >= 1 ? p.src.slice(0, 7) + ' ' + Math.round(p.duration) : '';"
                        " })()");
            if (state && state->isEmpty())
                runEventsFor(200ms);
            return state && !state->isEmpty();
        },
        20s);
    return state;
}

/// The dialog of that class on the stage.
template <typename T>
T* dialogIn(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        if (auto* dialog = qobject_cast<T*>(child))
            return dialog;
        if (T* found = dialogIn<T>(child))
            return found;
    }
    return nullptr;
}

/// A viewer opened on a content of the sample library, and the watch on its page.
template <typename T>
struct Opened
{
    Opened(ViewerStage& stage, const char* id)
        : shown(Content::view(Content::withId(id)))
        , viewer(stage.current<T>())
        , page(viewer)
    {}

    /// The viewer opened and its page has loaded.
    [[nodiscard]] bool loaded() { return shown && viewer && page.waitForLoad(); }

    bool shown;
    T* viewer;
    PageWatch page;
};

/// Has the viewer's page call the app, as a link in the page does.
void pageCall(ViewerStage& stage, AWebViewPopUp* viewer, const QString& call)
{
    stage.probe(viewer, QString("(function () { location.href = '%1'; return 1; })()").arg(call));
}

/// The tool bar has slid in and stands still.
bool barShown(const AWebViewPopUp* viewer)
{
    return viewer->menuVisible() && viewer->header()->y() == 0;
}

/// No viewer is open, and no page that one built is left.
bool nothingLeft()
{
    return AFullScreenPopUp::currentInstance() == nullptr && ViewerStage::temporaryPages().isEmpty();
}

} // namespace

TEST(MediaViewer, PlaysTheMovieAndTheSoundFromTheUsersFilesAndLeavesNoPage)
{
    ViewerStage stage("desktop");
    Opened<MoviePopUp> opened(stage, "movie_turbine");
    ASSERT_TRUE(opened.loaded());
    MoviePopUp* movie = opened.viewer;
    const QString text = QString::fromUtf8(readFile(movie->pageUrl()->toLocalFile()));
    EXPECT_TRUE(text.contains("var qyvPlatform = \"win/mac\";"));
    EXPECT_TRUE(text.contains("var qyvAppVersion = 2;"));
    EXPECT_EQ(playerState(stage, movie), "file:// 4");
    EXPECT_EQ(movie->header()->buttons() & WebViewPopUpHeader::AutoPlay, 0);
    EXPECT_EQ(stage.probe(movie, "document.body.className"), "");
    // The loading dialog of the page's build came before there was a page: the movie is not hidden
    // under the tool bar. A dialog over the playing movie brings the bar, over its frozen picture.
    EXPECT_FALSE(movie->menuVisible());
    UserInterface::instance().showAlert(
        {"dialog_title_update_running", "dialog_description_update_running", {}, false});
    ASSERT_SOON(movie->menuVisible() && movie->webView()->showsSnapshot());
    AlertDialog* alert = nullptr;
    ASSERT_SOON((alert = dialogIn<AlertDialog>(stage.scene().window().contentItem())));
    ASSERT_NE(alert, nullptr);
    alert->accept();

    // The sound takes the movie's place, which ends its viewing.
    Opened<MoviePopUp> soundOpened(stage, "sound_welcome");
    MoviePopUp* sound = soundOpened.viewer;
    ASSERT_NE(sound, movie);
    EXPECT_TRUE(ViewerStage::tracked().contains("290 movie_turbine"));
    ASSERT_TRUE(soundOpened.loaded());
    EXPECT_TRUE(playerState(stage, sound).value_or("").startsWith("file://"));
    // Without a picture the player stands in the middle of the page.
    EXPECT_EQ(stage.probe(sound, "document.body.className"), "sound");
    sound->close();
    EXPECT_TRUE(ViewerStage::tracked().contains("290 sound_welcome"));
    // The displaced movie comes back, and goes with its page.
    ASSERT_SOON(stage.current<MoviePopUp>() != nullptr);
    Viewers::close();
    ASSERT_SOON(nothingLeft());
}

struct TemplateViewerCase
{
    const char* device;
    const char* contentId;
};

class TemplatePageViewers : public testing::TestWithParam<TemplateViewerCase>
{
};

INSTANTIATE_TEST_SUITE_P(MovieAndMacPdf, TemplatePageViewers,
                         testing::Values(TemplateViewerCase{"desktop", "movie_turbine"},
                                         TemplateViewerCase{"mac", "pdf_breeze_sheet"}),
                         [](const auto& info) {
                             return QString(info.param.device).remove('-').toStdString();
                         });

TEST_P(TemplatePageViewers, APageThatGoesBeforeItLoadsEndsTheViewerWithThePendingContentAlert)
{
    ViewerStage stage(GetParam().device);
    ASSERT_TRUE(Content::view(Content::withId(GetParam().contentId)));
    auto* viewer = qobject_cast<ATemplatePagePopUp*>(AFullScreenPopUp::currentInstance());
    ASSERT_NE(viewer, nullptr);
    auto* page = viewer->findChild<TemplatePage*>();
    ASSERT_NE(page, nullptr);
    // Written, and gone before the viewer's next drawing pass loads it.
    QObject context;
    QObject::connect(page, &TemplatePage::finished, &context,
                     [](const QUrl& written) { QFile::remove(written.toLocalFile()); });
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);
    EXPECT_THAT(stage.ui().alerts, testing::ElementsAre("dialog_title_pending_content"));
    EXPECT_EQ(stage.ui().loadingDialog(), nullptr);
    EXPECT_TRUE(ViewerStage::temporaryPages().isEmpty());
}

TEST(ViewerSlot, AResetClosesTheViewerAndDropsTheReopeningOfTheOneItDisplaced)
{
    ViewerStage stage("android-tablet");
    Opened<PresentationPopUp> opened(stage, "pres_pitch");
    ASSERT_TRUE(opened.loaded());
    PresentationPopUp* presentation = opened.viewer;
    pageCall(stage, presentation, "zhk:setPageIndex:2");
    ASSERT_SOON(presentation->presentationHeader()->selectedIndex() == 2);
    UserInterface::instance().runAction("url#https://valdoro.example/help");
    ASSERT_NE(stage.current<UrlPopUp>(), nullptr);
    EXPECT_EQ(stage.runtime().lifecycle().idleMode(), IdleMode::KeepAwake);

    ResetController::instance()->reset(ResetMode::KeepFiles);
    EXPECT_EQ(AFullScreenPopUp::currentInstance(), nullptr);
    runEventsFor(AFullScreenPopUp::REOPEN_DELAY * 3);
    EXPECT_EQ(AFullScreenPopUp::currentInstance(), nullptr);
    EXPECT_EQ(stage.runtime().lifecycle().idleMode(), IdleMode::Normal);
    ASSERT_SOON(ViewerStage::temporaryPages().isEmpty());

    // The slide that the dropped reopen was to show is not where the next presentation opens.
    Opened<PresentationPopUp> nextOpened(stage, "pres_breeze");
    ASSERT_TRUE(nextOpened.loaded());
    PresentationPopUp* next = nextOpened.viewer;
    EXPECT_EQ(next->presentationHeader()->selectedIndex(), 0);
    EXPECT_EQ(stage.probe(next, "qyv.currentIndex()"), "0");
    next->close();

    // Without a reset, the web page gives the presentation back; one opened by the action is not
    // itself reopened.
    ASSERT_TRUE(Content::view(Content::withId("pres_pitch")));
    UserInterface::instance().runAction("url#https://valdoro.example/help");
    UrlPopUp* web = stage.current<UrlPopUp>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getRestoredContentId(), std::nullopt);
    web->close();
    ASSERT_SOON(stage.current<PresentationPopUp>() != nullptr);
}

TEST(ViewerSlot, AnAddressThatMayNotOpenLeavesTheViewerInPlace)
{
    ViewerStage stage("desktop");
    Opened<PresentationPopUp> opened(stage, "pres_breeze");
    ASSERT_TRUE(opened.loaded());
    PresentationPopUp* viewer = opened.viewer;
    for (const QString& address : {QString("javascript:alert(1)"), QString("file:///etc/hostname"),
                                   QString("data:text/html,<p>x</p>"), QString()}) {
        UserInterface::instance().runAction("url#" + address);
        runEventsFor(AFullScreenPopUp::REOPEN_DELAY * 2);
        EXPECT_EQ(stage.current<PresentationPopUp>(), viewer) << address.toStdString();
    }
    EXPECT_FALSE(ViewerStage::tracked().contains("290 pres_breeze"));
    EXPECT_EQ(opened.page.loads, 1);
}

TEST(ViewerSlot, TheBackKeyTogglesTheToolBarAndNeverReachesTheScreensBehind)
{
    ViewerStage stage("android-phone");
    int behind = 0;
    QObject context;
    stage.runtime().keys().listen(KeyPriorities::STARTSCREEN, &context, [&](KeyEvent& event) {
        if (!event.isHandled())
            ++behind;
    });
    Opened<PresentationPopUp> opened(stage, "pres_breeze");
    ASSERT_TRUE(opened.loaded());
    PresentationPopUp* viewer = opened.viewer;
    // Escape is the phone's Back key here.
    stage.scene().key(Qt::Key_Escape);
    ASSERT_SOON(barShown(viewer));
    stage.scene().keepScreenshot("presentation-viewer-phone");
    stage.scene().key(Qt::Key_Escape);
    ASSERT_SOON(!viewer->menuVisible() && !viewer->webView()->isFreezed());
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(stage.current<PresentationPopUp>(), viewer);
}

TEST(ViewerSlot, APhoneHeldSidewaysShowsTheViewerInLandscapeAndTheAppUprightAgainAfterIt)
{
    ViewerStage stage("android-phone");
    auto& device = static_cast<SimulatedDevice&>(stage.runtime().device());
    SimulatedOrientation& hand = *device.simulatedOrientation();
    ScreenOrientation& screen = *device.orientation();
    // The app stands in portrait; the user turns the phone before opening the presentation.
    screen.setAspectRatio(AspectRatio::Portrait);
    EXPECT_FALSE(hand.turnOnward());
    EXPECT_EQ(screen.orientation(), Orientation::Upright);

    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    auto* viewer = stage.current<PresentationPopUp>();
    ASSERT_TRUE(viewer);
    ASSERT_SOON(viewer->isVisible() && viewer->window());
    EXPECT_EQ(screen.orientation(), Orientation::RotatedRight);
    EXPECT_GT(screen.stageSize().width(), screen.stageSize().height());

    viewer->close();
    EXPECT_EQ(screen.orientation(), Orientation::Upright);
    EXPECT_EQ(hand.held(), Orientation::RotatedRight);
}

TEST(ViewerSlot, BadPageCallsAMissingSlideAndClosingInTheBuildLeaveNothingBehind)
{
    ViewerStage stage("desktop");
    Opened<PresentationPopUp> opened(stage, "pres_breeze");
    ASSERT_TRUE(opened.loaded());
    PresentationPopUp* viewer = opened.viewer;
    // Calls that make no sense move nothing and stop nothing.
    for (const char* call : {"zhk:setPageIndex:abc", "zhk:setPageIndex:99", "zhk:setKeyCode:x",
                             "zhk:", "zhk:setConnectionStatus", "zhk:setPageIndex:-2"})
        pageCall(stage, viewer, call);
    EXPECT_EQ(viewer->lastSlideIndex(), -2);
    EXPECT_EQ(viewer->presentationHeader()->selectedIndex(), -1);
    EXPECT_EQ(stage.current<PresentationPopUp>(), viewer);

    // Closed while its page is still being built: no page stays, nor the loading dialog.
    viewer->close();
    ASSERT_TRUE(Content::view(Content::withId("pres_pitch")));
    Viewers::close();
    ASSERT_SOON(ViewerStage::temporaryPages().isEmpty());
    EXPECT_EQ(stage.ui().loadingDialog(), nullptr);

    // A slide whose file went closes the viewer with the pending-content alert.
    const ContentPtr breeze = Content::withId("pres_breeze");
    ASSERT_TRUE(
        QFile::remove(*Cache::getFileByResKey(*breeze->dataAs<PresentationModel>()->slides.at(2).html)));
    ASSERT_TRUE(Content::view(breeze));
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);
    EXPECT_THAT(stage.ui().alerts, testing::ElementsAre("dialog_title_pending_content"));
    EXPECT_EQ(stage.ui().loadingDialog(), nullptr);
    EXPECT_TRUE(ViewerStage::temporaryPages().isEmpty());
}

TEST(ViewerSlot, APageWhoseProcessDiesComesBackAtItsSlideAndLeavesTheUserTheToolBar)
{
    ViewerStage stage("desktop");
    Opened<PresentationPopUp> opened(stage, "pres_breeze");
    ASSERT_TRUE(opened.loaded());
    PresentationPopUp* viewer = opened.viewer;
    stage.scene().key(Qt::Key_Right);
    ASSERT_SOON(viewer->lastSlideIndex() == 1);
    stage.scene().key(Qt::Key_Right);
    ASSERT_SOON(viewer->lastSlideIndex() == 2);

    QObject* engine = viewer->webView()->view()->findChild<QObject*>("page");
    ASSERT_NE(engine, nullptr);
    const auto killPage = [&] {
        const qint64 pid = engine->property("renderProcessPid").toLongLong();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    };
    // The page loads again by itself and is told its slide.
    const int loads = opened.page.loads;
    killPage();
    ASSERT_TRUE(opened.page.waitForLoad(loads));
    EXPECT_EQ(stage.probe(viewer, "qyv.currentIndex()"), "2");
    EXPECT_EQ(stage.current<PresentationPopUp>(), viewer);
    EXPECT_FALSE(viewer->menuVisible());

    // Each page that completed may die once more; the user can always close.
    killPage();
    ASSERT_TRUE(opened.page.waitForLoad(opened.page.loads));
    EXPECT_EQ(stage.ui().loadingDialog(), nullptr);
    stage.scene().key(Qt::Key_Escape);
    ASSERT_SOON(barShown(viewer));
    stage.scene().click(viewer->header()->buttonInstance(WebViewPopUpHeader::Close));
    ASSERT_SOON(nothingLeft());
    EXPECT_TRUE(stage.ui().alerts.isEmpty());
}
