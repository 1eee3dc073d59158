/*
 * Creates simulated devices by name and checks the facts and services they present to the app.
 * Most services have two sides: the interface the app uses, such as `push()`, and the simulated
 * object behind it, such as `simulatedPush()`, through which a test plays the user or the system.
 * Signal spies record what the app would be told. Some answers come on a later turn of the event
 * loop and are awaited with ASSERT_SOON, while others are there when the call returns.
 * Notifications run on the shared Clock, which their test freezes and advances by hand.
 */
#include "platform/device/SimulatedDevice.h"

#include "platform/device/SimulatedLocalNotifications.h"
#include "platform/device/SimulatedOrientation.h"
#include "platform/device/SimulatedPdfViewer.h"
#include "platform/device/SimulatedPrintService.h"
#include "platform/device/SimulatedProgressDialog.h"
#include "platform/device/SimulatedPushService.h"
#include "platform/device/SimulatedReachability.h"
#include "platform/runtime/KeyDispatcher.h"
#include "support/Test.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Devices made in one test share the storage folder, so making a device of the same name again
// acts as a restart of the app on it.
std::unique_ptr<SimulatedDevice> device(const QString& name)
{
    auto device = SimulatedDevice::create(name, scratchPath("storage"));
    EXPECT_TRUE(device) << name.toStdString();
    return device;
}

/// The signal's arguments, each call's first.
template <typename T>
QList<T> firsts(const QSignalSpy& spy)
{
    QList<T> values;
    // A call without arguments would give a default-made T, as both `value` calls fall back to a
    // default.
    for (const QList<QVariant>& call : spy)
        values.append(call.value(0).value<T>());
    return values;
}

} // namespace

TEST(SimulatedDevice, PhonesAndTabletsFitTheDisplayAndLayOutAsOnTheDevice)
{
    const QList<std::pair<QString, bool>> cases{
        {"ios-phone", false}, {"ios-tablet", true}, {"android-phone", false}, {"android-tablet", true}};
    for (const auto& [name, isTablet] : cases) {
        SCOPED_TRACE(name.toStdString());
        // Takes a copy, because the device is a temporary that is gone after this line.
        const DeviceFacts facts = device(name)->facts();
        EXPECT_FALSE(facts.desktopOs);
        // The limit itself belongs to the tablets.
        EXPECT_EQ(facts.screenInches() >= 6.28, isTablet) << facts.screenInches();
        // The part before the dash, "ios" or "android", has to occur in the manufacturer's name.
        EXPECT_TRUE(facts.manufacturer.toLower().contains(name.section('-', 0, 0)));

        // The window fits the display held either way, and keeps the screen's shape.
        const QSize stage = facts.stageSize;
        const QRect display(QPoint(), SimulatedDevice::DISPLAY);
        EXPECT_TRUE(display.contains(QRect(QPoint(), stage))) << stage.width() << " " << stage.height();
        EXPECT_TRUE(display.contains(QRect(QPoint(), stage.transposed())));
        // The stage's longer side is the display's shorter one, the largest size that fits both
        // upright and turned. On a display of 1200 by 900 that side would be 900.
        EXPECT_EQ(std::max(stage.width(), stage.height()), std::min(display.width(), display.height()));
        // The tolerance is for the stage's whole pixels, which cannot meet the ratio exactly.
        EXPECT_NEAR(double(stage.width()) / stage.height(),
                    double(facts.screenResolution.width()) / facts.screenResolution.height(), 0.005);

        // The app scales design pixels by dpi / content scale factor / the design's dpi; the stage then
        // holds as many design pixels as the device's screen.
        const double designDpi = isTablet ? 264 : 326;
        // The dpi and the design's dpi cancel out in the comparison below, so it comes down to the
        // stage's width times the content scale factor being the screen's width. A screen 1000
        // pixels wide shown on a stage of 500 needs a factor of 2. The 2 design pixels of
        // tolerance leave room for rounding.
        const double dpiScale = facts.dpi / facts.contentScaleFactor / designDpi;
        const double deviceDesignWidth = facts.screenResolution.width() / (facts.dpi / designDpi);
        EXPECT_NEAR(stage.width() / dpiScale, deviceDesignWidth, 2);
    }
}

TEST(SimulatedDevice, DesktopsAreTheDesktopWithoutMobileServices)
{
    for (const QString name : {"desktop", "mac"}) {
        SCOPED_TRACE(name.toStdString());
        const auto desktop = device(name);
        const DeviceFacts& facts = desktop->facts();
        EXPECT_TRUE(facts.desktopOs);
        // Holds both ways: "mac" has to name its system and "desktop" must not name that one.
        EXPECT_EQ(facts.os.toLower().contains("mac"), name == "mac");
        EXPECT_EQ(facts.stageSize, QSize(1024, 768));
        EXPECT_FALSE(facts.details);
        EXPECT_FALSE(facts.vendorDeviceId);
        EXPECT_EQ(facts.documentsFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        EXPECT_TRUE(facts.keyAliases.isEmpty());
        // The casts give the unrelated service types one common type, so that a single loop can
        // check them. A desktop answers null for each, and the app has to do without.
        for (const QObject* service :
             {(QObject*)desktop->reachability(), (QObject*)desktop->push(),
              (QObject*)desktop->notifications(), (QObject*)desktop->progressDialog(),
              (QObject*)desktop->print(), (QObject*)desktop->pdfViewer(), (QObject*)desktop->orientation()})
            EXPECT_EQ(service, nullptr);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The resolution is in physical pixels: a screen of 1440 by 900 with a pixel ratio of 2 counts
    // as 2880 by 1800.
    EXPECT_EQ(device("desktop")->facts().screenResolution, screen->size() * screen->devicePixelRatio());
    // An unknown name gives no device.
    EXPECT_FALSE(SimulatedDevice::create("pear", scratchPath()));
}

TEST(SimulatedDevice, MobileDevicesOfferTheServicesOfTheirSystem)
{
    for (const QString name : {"ios-phone", "ios-tablet", "android-phone", "android-tablet"}) {
        SCOPED_TRACE(name.toStdString());
        const auto mobile = device(name);
        const bool ios = name.startsWith("ios");
        const DeviceFacts& facts = mobile->facts();
        ASSERT_TRUE(facts.details);
        EXPECT_FALSE(facts.details->osVersion.isEmpty());
        // The readable system name and the separate version have to agree.
        EXPECT_TRUE(facts.os.contains(facts.details->osVersion));
        EXPECT_EQ(facts.documentsFolder, scratchPath("storage/Documents"));
        EXPECT_EQ(facts.storageFolder, scratchPath("storage"));
        // Kept for good, and each device has its own.
        EXPECT_EQ(facts.vendorDeviceId, device(name)->facts().vendorDeviceId);
        // Both devices use the same storage folder here, so the ids have to be kept apart by
        // device.
        EXPECT_NE(facts.vendorDeviceId, device(ios ? "android-phone" : "ios-phone")->facts().vendorDeviceId);

        // The app's side and the test's side are one object, so what a test sets there is what the
        // app sees.
        EXPECT_EQ(mobile->reachability(), mobile->simulatedReachability());
        EXPECT_TRUE(mobile->reachability() && mobile->push() && mobile->notifications()
                    && mobile->orientation());
        // Printing is offered on iOS alone, the external PDF viewer and the progress dialog on
        // Android alone.
        EXPECT_EQ(mobile->print() != nullptr, ios);
        EXPECT_EQ(mobile->pdfViewer() != nullptr, !ios);
        EXPECT_EQ(mobile->progressDialog() != nullptr, !ios);
    }
}

TEST(SimulatedDevice, LosingAndFindingTheNetworkIsAnnounced)
{
    const auto phone = device("android-phone");
    NetworkReachability* reachability = phone->reachability();
    QSignalSpy changes(reachability, &NetworkReachability::changed);
    EXPECT_EQ(reachability->kind(), NetworkKind::Wifi);

    phone->simulatedReachability()->setKind(NetworkKind::Offline);
    // Setting the kind it already has announces nothing: three calls give two signals.
    phone->simulatedReachability()->setKind(NetworkKind::Offline);
    phone->simulatedReachability()->setKind(NetworkKind::MobileData);

    EXPECT_THAT(firsts<NetworkKind>(changes), ElementsAre(NetworkKind::Offline, NetworkKind::MobileData));
    EXPECT_EQ(reachability->kind(), NetworkKind::MobileData);
}

TEST(SimulatedDevice, PushRegistrationAsksTheUserAndGivesTheDeviceItsToken)
{
    const auto phone = device("ios-phone");
    PushService* push = phone->push();
    QSignalSpy answers(push, &PushService::authorisationAnswered);
    QSignalSpy registered(push, &PushService::registered);
    QSignalSpy failed(push, &PushService::registrationFailed);
    QSignalSpy payloads(push, &PushService::payloadArrived);

    // Without a registration there is nobody to deliver to, so the payload is turned down.
    EXPECT_FALSE(phone->simulatedPush()->deliver(R"({"action": "update"})"));
    // Registering before `setUp` fails, and says so by a signal on a later turn rather than by a
    // result.
    push->registerDevice();
    ASSERT_SOON(failed.size() == 1);

    push->setUp(PushProvider::Apns, {});
    // Setting up does not ask the user; that takes `requestAuthorisation`, whose answer also comes
    // later.
    EXPECT_EQ(push->authorisation(), PushAuthorisation::Undetermined);
    push->requestAuthorisation();
    ASSERT_SOON(answers.size() == 1);
    EXPECT_EQ(push->authorisation(), PushAuthorisation::Authorised);
    push->registerDevice();
    ASSERT_SOON(registered.size() == 1);
    const QString token = registered[0][0].toString();
    EXPECT_EQ(token.size(), 64);
    EXPECT_EQ(push->token(), token);

    // A payload that arrives also leaves a notification behind, which stays until the app removes
    // it.
    ASSERT_TRUE(phone->simulatedPush()->deliver(R"({"aps": {"alert": "Hello"}})"));
    EXPECT_THAT(firsts<QString>(payloads), ElementsAre(R"({"aps": {"alert": "Hello"}})"));
    EXPECT_EQ(phone->simulatedPush()->deliveredNotifications().size(), 1);
    push->removeDeliveredNotifications();
    push->setBadgeNumber(0);
    EXPECT_THAT(phone->simulatedPush()->deliveredNotifications(), IsEmpty());

    // The same device and app register with the same token again.
    const auto again = device("ios-phone");
    again->push()->setUp(PushProvider::Apns, {});
    again->push()->requestAuthorisation();
    again->push()->registerDevice();
    ASSERT_SOON(again->push()->token());
    EXPECT_EQ(again->push()->token(), token);
}

// Each case has its own reason to fail: the user says no, the provider does not suit the device,
// the sender id is missing, or the service reports an error. Whatever the reason, the app gets the
// same signal, has no token and receives nothing.
TEST(SimulatedDevice, PushRegistrationFailsWhereTheDeviceCannotRegister)
{
    struct Case
    {
        QString device;
        PushProvider provider;
        QString senderId;
        // What to set up on the simulated service before the app uses it; empty where the case
        // needs nothing.
        std::function<void(SimulatedPushService&)> arrange;
    };
    const QList<Case> cases{
        {"ios-tablet", PushProvider::Apns, {}, [](SimulatedPushService& push) { push.setUserAnswer(false); }},
        {"android-tablet", PushProvider::Apns, "sender", {}},
        {"android-phone", PushProvider::Gcm, {}, {}},
        {"android-phone", PushProvider::Gcm, "sender",
         [](SimulatedPushService& push) { push.failNextRegistration("Service not available"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device.toStdString());
        const auto mobile = device(test.device);
        SimulatedPushService& push = *mobile->simulatedPush();
        // Calling an empty std::function would throw.
        if (test.arrange)
            test.arrange(push);
        // The spy is in place before the first call, so that a failure at any step is counted.
        QSignalSpy failed(&push, &PushService::registrationFailed);
        push.setUp(test.provider, test.senderId);
        push.requestAuthorisation();
        push.registerDevice();
        ASSERT_SOON(failed.size() == 1);
        EXPECT_FALSE(push.token());
        EXPECT_FALSE(push.deliver("{}"));
    }

    // A failure arranged for one registration leaves the next one be.
    const auto phone = device("android-phone");
    phone->push()->setUp(PushProvider::Gcm, "sender");
    phone->simulatedPush()->failNextRegistration("Service not available");
    // The two registrations follow each other without a wait. The first uses up the arranged
    // failure and the second gets the token. The user has not been asked here, and the Android
    // phone registers all the same.
    phone->push()->registerDevice();
    phone->push()->registerDevice();
    ASSERT_SOON(phone->push()->token());
}

TEST(SimulatedDevice, LocalNotificationsShowAtTheirTimeUntilCancelled)
{
    Clock* clock = Clock::instance();
    clock->freeze();
    const auto phone = device("ios-phone");
    LocalNotifications* notifications = phone->notifications();
    // The centre is read through a const reference; changes go through the app's interface.
    const SimulatedLocalNotifications& centre = *phone->simulatedNotifications();
    QSignalSpy shown(&centre, &SimulatedLocalNotifications::notificationShown);
    // Due times are in milliseconds on the same clock, so they can be counted from this moment.
    const qint64 start = clock->now();

    notifications->schedule({1, start + 1000, "Paused", "No network", "Paused"});
    notifications->schedule({2, start + 500, "Done", "All files are there", "Done"});
    // One millisecond before the earlier of the two is due, both still wait. The next millisecond
    // shows "Done", although it was scheduled second.
    clock->advance(499ms);
    EXPECT_THAT(centre.shown(), IsEmpty());
    EXPECT_EQ(centre.scheduled().size(), 2);
    clock->advance(1ms);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(centre.shown().value(0).title, "Done");

    // The same id again takes the waiting one's place, and one already due shows at once.
    notifications->schedule({1, start + 2000, "Paused again", "No network", "Paused again"});
    notifications->schedule({3, start, "Late", "Due before", "Late"});
    // The clock stands at 500 ms and "Late" was due at 0. Advancing by nothing lets what is due
    // run without moving the time.
    clock->advance(0ms);
    EXPECT_EQ(centre.shown().value(1).title, "Late");
    // Now at 1500 ms, past the 1000 ms at which "Paused" was first due. The count of 2 shows that
    // its replacement took that time away.
    clock->advance(1000ms);
    EXPECT_EQ(centre.shown().size(), 2);
    // Reaches 2000 ms, the replacement's time.
    clock->advance(500ms);
    EXPECT_EQ(centre.shown().value(2).title, "Paused again");

    // Cancelling also takes back a notification that is already shown, here "Done".
    notifications->cancel(2);
    EXPECT_EQ(centre.shown().size(), 2);
    notifications->schedule({4, start + 5000, "Later", "", ""});
    // Clears the shown ones along with the one still waiting for 5000 ms. The 10 seconds that
    // follow go well past that time, to show that nothing is left to fire.
    notifications->cancelAll();
    clock->advance(10s);
    EXPECT_THAT(centre.shown(), IsEmpty());
    EXPECT_THAT(centre.scheduled(), IsEmpty());
    // "Done", "Late" and "Paused again": cancelling does not count as showing.
    EXPECT_EQ(shown.size(), 3);
}

TEST(SimulatedDevice, TheProgressDialogShowsItsTextsUntilDismissed)
{
    const auto tablet = device("android-tablet");
    const SimulatedProgressDialog& dialog = *tablet->simulatedProgressDialog();
    QSignalSpy changes(&dialog, &SimulatedProgressDialog::changed);

    tablet->progressDialog()->show(1, "Loading", "Please wait");
    EXPECT_EQ(dialog.shown(1), SimulatedProgressDialog::Texts({"Loading", "Please wait"}));
    // Showing an id again replaces its texts in place.
    tablet->progressDialog()->show(1, "Loading", "Almost there");
    EXPECT_EQ(dialog.shown(1)->message, "Almost there");
    // Dismissing an id that is not shown does nothing and is not an error.
    tablet->progressDialog()->dismiss(2);
    tablet->progressDialog()->dismiss(1);
    tablet->progressDialog()->dismiss(1);

    EXPECT_FALSE(dialog.shown(1));
    // Two for the texts and one for the dismissal that had something to close.
    EXPECT_EQ(changes.size(), 3);
}

TEST(SimulatedDevice, PrintingOpensOneDialogForADocumentThatExists)
{
    const auto tablet = device("ios-tablet");
    PrintService* print = tablet->print();
    SimulatedPrintService& dialog = *tablet->simulatedPrint();
    QSignalSpy finished(print, &PrintService::finished);
    writeFile(scratchPath("brochure.pdf"), "%PDF-1.4\n");
    const QUrl brochure = QUrl::fromLocalFile(scratchPath("brochure.pdf"));

    // A local file that is missing is refused at once, without opening a dialog.
    EXPECT_FALSE(print->print(QUrl::fromLocalFile(scratchPath("missing.pdf")), {}));
    EXPECT_FALSE(dialog.openDialog());
    ASSERT_TRUE(print->print(brochure, QRectF(10, 20, 44, 44)));
    EXPECT_EQ(dialog.openDialog()->document, brochure);
    EXPECT_EQ(dialog.openDialog()->anchor, QRectF(10, 20, 44, 44));
    // Refused because a dialog is open: the same address is accepted below, after the dialog has
    // closed. No local file stands behind it, so the check for existence does not apply to it.
    EXPECT_FALSE(print->print(QUrl("https://cdn.localhost/file.pdf"), {}));

    dialog.closeDialog(true);
    EXPECT_TRUE(print->print(QUrl("https://cdn.localhost/file.pdf"), {}));
    dialog.closeDialog(false);
    // Each closed dialog reports the value it was closed with; the refused calls report nothing.
    EXPECT_THAT(firsts<bool>(finished), ElementsAre(true, false));
}

TEST(SimulatedDevice, TheExternalPdfViewerShowsAPdfUntilTheUserLeavesIt)
{
    const auto phone = device("android-phone");
    ExternalPdfViewer* viewer = phone->pdfViewer();
    const SimulatedPdfViewer& app = *phone->simulatedPdfViewer();
    QSignalSpy closed(viewer, &ExternalPdfViewer::closed);
    QSignalSpy failed(viewer, &ExternalPdfViewer::failed);
    QSignalSpy shown(&app, &SimulatedPdfViewer::fileShown);
    writeFile(scratchPath("a.pdf"), "%PDF-1.7\n%\xe2\xe3\n");
    writeFile(scratchPath("b.pdf"), "%PDF-1.4\n");
    writeFile(scratchPath("notes.txt"), "Not a PDF at all");

    // The second file takes the first one's place before it shows.
    viewer->open(scratchPath("a.pdf"));
    viewer->open(scratchPath("b.pdf"));
    ASSERT_SOON(shown.size() == 1);
    // Gives the first file every chance to show late, before the check that it did not.
    runPendingEvents();
    EXPECT_THAT(firsts<QString>(shown), ElementsAre(scratchPath("b.pdf")));
    // The user goes back to the app, which is told by `closed`.
    phone->simulatedPdfViewer()->leave();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(app.shownFile());

    // A file that is there but is no PDF fails in the same way as a missing one.
    viewer->open(scratchPath("notes.txt"));
    ASSERT_SOON(failed.size() == 1);
    viewer->open(scratchPath("missing.pdf"));
    ASSERT_SOON(failed.size() == 2);

    viewer->open(scratchPath("a.pdf"));
    // Disposing before the file shows drops it: the counts stay at 1 from the first round, so the
    // app hears neither of a showing nor of a closing.
    viewer->dispose();
    runPendingEvents();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(closed.size(), 1);
}

TEST(SimulatedDevice, RotatingTurnsTheStageWithinTheAllowedAspectRatio)
{
    const auto phone = device("ios-phone");
    ScreenOrientation* orientation = phone->orientation();
    SimulatedOrientation& hand = *phone->simulatedOrientation();
    QSignalSpy changing(orientation, &ScreenOrientation::changing);
    QSignalSpy changed(orientation, &ScreenOrientation::changed);
    const QSize upright = phone->facts().stageSize;
    // The stage size as a listener of `changed` finds it. It has to be the new size by then, as
    // the app lays itself out in answer to that signal.
    QList<QSize> sizesWhenChanged;
    QObject::connect(orientation, &ScreenOrientation::changed, orientation,
                     [&] { sizesWhenChanged.append(orientation->stageSize()); });

    EXPECT_TRUE(hand.rotate(Orientation::RotatedLeft));
    EXPECT_EQ(orientation->stageSize(), upright.transposed());
    // From one side to the other the stage keeps its landscape size, but the orientation changes
    // and is announced.
    EXPECT_TRUE(hand.rotate(Orientation::RotatedRight));
    // Portrait only: the stage turns upright at once, and stays so.
    orientation->setAspectRatio(AspectRatio::Portrait);
    // The result tells whether the stage followed. Upside down is still portrait, so it is
    // allowed.
    EXPECT_FALSE(hand.rotate(Orientation::RotatedLeft));
    EXPECT_TRUE(hand.rotate(Orientation::UpsideDown));

    // Left, right, upright by the aspect ratio, and upside down. The refused turn announces
    // nothing.
    EXPECT_EQ(changing.size(), 4);
    // The first argument is the orientation it leaves, the second the one it goes to.
    EXPECT_EQ(changing[0][0].value<Orientation>(), Orientation::Upright);
    EXPECT_EQ(changing[0][1].value<Orientation>(), Orientation::RotatedLeft);
    EXPECT_THAT(firsts<Orientation>(changed), ElementsAre(Orientation::RotatedLeft, Orientation::RotatedRight,
                                                          Orientation::Upright, Orientation::UpsideDown));
    EXPECT_THAT(sizesWhenChanged, ElementsAre(upright.transposed(), upright.transposed(), upright, upright));

    // A tablet that stands in landscape turns a quarter for portrait.
    const auto tablet = device("android-tablet");
    // Upright is landscape for this tablet, so portrait cannot be met by standing upright, as it
    // is on the phone.
    tablet->orientation()->setAspectRatio(AspectRatio::Portrait);
    EXPECT_EQ(tablet->orientation()->orientation(), Orientation::RotatedRight);
    EXPECT_LT(tablet->orientation()->stageSize().width(), tablet->orientation()->stageSize().height());
}

TEST(SimulatedDevice, ControlTTurnsAPhoneOrATabletOnwardAsFarAsTheAspectRatioAllows)
{
    // Gives whether the dispatcher found a taker for the key.
    const auto press = [](KeyDispatcher& keys, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        KeyEvent event(SimulatedDevice::TURN_KEY, modifiers);
        return keys.dispatch(event);
    };
    const auto tablet = device("android-tablet");
    KeyDispatcher keys;
    tablet->listenForTurns(keys);
    // The tablet's size as it stands, landscape in this case.
    const QSize upright = tablet->orientation()->stageSize();
    EXPECT_TRUE(press(keys));
    EXPECT_EQ(tablet->orientation()->orientation(), Orientation::RotatedRight);
    EXPECT_EQ(tablet->orientation()->stageSize(), upright.transposed());
    // Together with the first press these make four quarter turns, which end where they began.
    for (const Orientation next : {Orientation::UpsideDown, Orientation::RotatedLeft, Orientation::Upright}) {
        press(keys);
        EXPECT_EQ(tablet->orientation()->orientation(), next);
    }
    // A plain T is typed, not taken.
    EXPECT_FALSE(press(keys, Qt::NoModifier));
    EXPECT_EQ(tablet->orientation()->orientation(), Orientation::Upright);

    // A phone kept in portrait stands upright while it is held sideways, upside down when it is, and
    // follows the hand into landscape once the ratio allows it, as a viewer does.
    const auto phone = device("android-phone");
    SimulatedOrientation& hand = *phone->simulatedOrientation();
    KeyDispatcher phoneKeys;
    phone->listenForTurns(phoneKeys);
    phone->orientation()->setAspectRatio(AspectRatio::Portrait);
    QSignalSpy turned(phone->orientation(), &ScreenOrientation::changed);
    press(phoneKeys);
    // `held` is how the hand holds the device, `orientation` how the stage stands. They part when
    // the aspect ratio forbids the position held.
    EXPECT_EQ(hand.held(), Orientation::RotatedRight);
    EXPECT_EQ(phone->orientation()->orientation(), Orientation::Upright);
    EXPECT_EQ(turned.size(), 0);
    press(phoneKeys);
    EXPECT_EQ(phone->orientation()->orientation(), Orientation::UpsideDown);
    // Now held to the left, which portrait forbids, so the stage keeps the last position that was
    // allowed, upside down, and does not go back to upright.
    press(phoneKeys);
    EXPECT_EQ(phone->orientation()->orientation(), Orientation::UpsideDown);
    // Allowing any ratio turns the stage at once to where the phone is already held, without
    // another key press.
    phone->orientation()->setAspectRatio(AspectRatio::Any);
    EXPECT_EQ(phone->orientation()->orientation(), Orientation::RotatedLeft);
    EXPECT_GT(phone->orientation()->stageSize().width(), phone->orientation()->stageSize().height());
    // Back to portrait the stage goes upright, while the hand still holds the phone to the left.
    phone->orientation()->setAspectRatio(AspectRatio::Portrait);
    EXPECT_EQ(phone->orientation()->orientation(), Orientation::Upright);
    EXPECT_EQ(hand.held(), Orientation::RotatedLeft);
    // The hand comes round to upright, where the stage already stands.
    press(phoneKeys);
    EXPECT_EQ(phone->orientation()->orientation(), Orientation::Upright);

    // The desktop does not turn: the key is left to the app.
    const auto desktop = device("desktop");
    KeyDispatcher desktopKeys;
    desktop->listenForTurns(desktopKeys);
    // Listening on a desktop is allowed but takes no keys.
    EXPECT_FALSE(press(desktopKeys));
}
