/*
 * Checks what Action::handleAction() makes of an action's text: its return value, the screen that
 * screenId() names afterwards, and the calls that reach the user interface. In the table, false
 * goes with a named screen and true with none. The table runs once for each device, and the tests
 * after it answer the questions that update and reset ask, to see which answers start a reset. The
 * picked screen is static state that outlives a call, so the table's loop replaces it before each
 * row.
 */
#include "ui/screens/navigators/Action.h"

#include "core/ResetController.h"
#include "navigators/Library.h"
#include "platform/device/SimulatedReachability.h"
#include "platform/runtime/Runtime.h"
#include "support/Test.h"

#include <QSignalSpy>

namespace {

// A row of the table: the device it holds for, the action's text, and then what must come of it.
// An empty `screen` means that no screen is picked, and `calls` is the full list of recorded calls
// in order.
struct Case
{
    const char* device;
    const char* action;
    bool handled;
    std::optional<QString> screen;
    QStringList calls;
};

// Needs a runtime whose reachability is the simulated one, as the cast does not check the type. A
// failed ASSERT_NE leaves this helper, while the calling test runs on.
void setNetwork(NetworkKind kind)
{
    auto* reachability = static_cast<SimulatedReachability*>(Runtime::instance()->device().reachability());
    ASSERT_NE(reachability, nullptr);
    reachability->setKind(kind);
}

} // namespace

// The parameter is the device's name, matched against the `device` of the rows.
class Acts : public testing::TestWithParam<const char*>
{
};

TEST_P(Acts, OrNamesItsScreen)
{
    const Case cases[] = {
        {"desktop", "favorites#anything", false, "favoritesListScreen", {}},
        {"desktop", "changelog", false, "changeLogListScreen", {}},
        {"desktop", "changePassword", false, "changePasswordScreen", {}},
        {"desktop", "editor", false, "editorScreen", {}},
        {"desktop", "shareSimple", false, "calloutShareScreen", {}},
        {"desktop", "shareComplex", false, "shareScreen", {}},
        {"android-phone", "shareComplex", false, "phoneShareScreen", {}},
        {"desktop", "nothingWeKnow", true, std::nullopt, {}},
        {"desktop", "close", true, std::nullopt, {"viewer closed"}},
        {"desktop", "url#https://example.com/a#b", true, std::nullopt, {"viewer 7 "}},
        {"desktop", "url", true, std::nullopt, {}},
        {"desktop", "customPresentations", true, std::nullopt, {}},
        {"android-phone",
         "customPresentations",
         true,
         std::nullopt,
         {"alert dialog_title_no_custom_presentation_phone / "
          "dialog_description_no_custom_presentation_phone"}},
        {"desktop",
         "update",
         true,
         std::nullopt,
         {"confirm dialog_title_update / dialog_description_update [, ]"}},
        // A phone shows the update screen behind the question.
        {"android-phone",
         "update",
         false,
         "updateScreen",
         {"confirm dialog_title_update / dialog_description_update [, ]"}},
        {"desktop",
         "reset",
         true,
         std::nullopt,
         {"confirm dialog_title_reset / dialog_description_reset [, ]"}},
        {"desktop",
         "deleteAccount",
         true,
         std::nullopt,
         {"confirm dialog_title_delete_account / dialog_description_delete_account [, ]"}},
    };
    Library library(GetParam());
    for (const Case& example : cases) {
        // The QString makes this a comparison of texts; two plain char pointers would be compared
        // by address.
        if (QString(example.device) != GetParam())
            continue;
        const std::string which = std::string(example.device) + " " + example.action;
        // Emptied before the "history" call, so that this call must record nothing either: the
        // list is compared whole below.
        library.ui.calls.clear();
        // What the last call picked is forgotten by the next.
        Action::handleAction("history");
        EXPECT_EQ(Action::handleAction(example.action), example.handled) << which;
        EXPECT_EQ(Action::screenId(), example.screen) << which;
        EXPECT_EQ(library.ui.calls, example.calls) << which;
    }
}

// A row whose device is not listed here is skipped in every run without a word, so a new device
// has to be added in both places.
INSTANTIATE_TEST_SUITE_P(Devices, Acts, testing::Values("desktop", "android-phone"));

TEST(Action, TheWebViewerShowsEverythingAfterTheFirstHash)
{
    Library library;
    // Handed to nobody below: the test relies on its construction, after the library's, to make it
    // the interface that gets openViewer().
    struct Viewer : RecordingUserInterface
    {
        void openViewer(const ViewerRequest& request) override
        {
            // Throws if the request holds another kind of record, which fails the test.
            address = std::get<UrlModel>(request.record).url();
        }
        std::optional<QString> address;
    } viewer;
    // Only the first hash parts the name from the address. Cut at each hash, the address would end
    // at "/a" and lose "#b#c".
    Action::handleAction("url#https://example.com/a#b#c");
    EXPECT_EQ(viewer.address, "https://example.com/a#b#c");
}

TEST(Action, AnUpdateAsksByTheNetworkItHas)
{
    Library library("android-tablet");
    QSignalSpy resets(ResetController::instance(), &ResetController::stopping);

    setNetwork(NetworkKind::Offline);
    Action::handleAction("update");
    // Offline, a yes leads to an alert and no reset. The network is set before each action, so
    // both the question and its answer see the same kind.
    ASSERT_TRUE(library.ui.answerConfirm(true));
    EXPECT_EQ(library.ui.calls.last(),
              "alert alert_title_network_not_reachable / alert_description_network_not_reachable");

    setNetwork(NetworkKind::MobileData);
    Action::handleAction("update");
    ASSERT_TRUE(library.ui.answerConfirm(true));
    EXPECT_EQ(library.ui.calls.last(),
              "confirm dialog_title_no_wifi / dialog_description_no_wifi [dialog_button_continue, ] "
              "dialog_icon_alert");
    // On mobile data the first yes only brings up this second question, and a no here ends the
    // update.
    ASSERT_TRUE(library.ui.answerConfirm(false));
    // Covers the offline try as well, since the spy has counted from the start.
    EXPECT_EQ(resets.count(), 0);

    setNetwork(NetworkKind::Wifi);
    Action::handleAction("update");
    ASSERT_TRUE(library.ui.answerConfirm(true));
    // An ASSERT, because first() below needs an entry.
    ASSERT_EQ(resets.count(), 1);
    EXPECT_EQ(resets.first().first().value<ResetMode>(), ResetMode::UpdateFiles);
}

TEST(Action, AConfirmedResetClearsTheFiles)
{
    Library library;
    QSignalSpy resets(ResetController::instance(), &ResetController::stopping);
    Action::handleAction("reset");
    // The refusal comes first to show that asking alone starts nothing; the same spy then goes
    // from 0 to 1 on the yes.
    ASSERT_TRUE(library.ui.answerConfirm(false));
    EXPECT_EQ(resets.count(), 0);
    Action::handleAction("reset");
    ASSERT_TRUE(library.ui.answerConfirm(true));
    ASSERT_EQ(resets.count(), 1);
    EXPECT_EQ(resets.first().first().value<ResetMode>(), ResetMode::ClearFiles);
}
