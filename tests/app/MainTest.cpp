/*
 * Runs the whole entry on simulated devices and checks what it does around its window. The first
 * tests cover the stored window size, the choice of launch picture and its place over the stage
 * until the login dialog appears. The lifecycle tests then switch the app between inactive and
 * active, and compare the tracking queue, notifications, frames and PDF viewer before and after.
 * Most waits go through `isReady`, because the entry finishes starting only some time after its
 * constructor returns.
 */
#include "Entry.h"
#include "app/LaunchImage.h"
#include "app/StageWindow.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/Tracker.h"
#include "net/DownloadQueue.h"
#include "platform/device/SimulatedLocalNotifications.h"
#include "platform/device/SimulatedOrientation.h"
#include "platform/device/SimulatedPdfViewer.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreWriter.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/popups/PdfClient.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

#include <QImage>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The codes of the tracking queue, oldest first.
QList<int> trackedCodes()
{
    QList<int> codes;
    // A missing queue reads as an empty one, so tests can compare codes before anybody has signed
    // in.
    for (const Tracker::Entry& entry : Tracker::tracks().value_or(QList<Tracker::Entry>()))
        codes.append(entry.code);
    return codes;
}

bool isReady(const Entry& entry)
{
    // Both are needed: the dialog must exist and the launch picture must be gone, or a check of
    // the stage could still meet the picture.
    return entry.loginDialog() && !entry.main->launchImage();
}

} // namespace

// An empty width or height means that the preference is not written before the start, which
// differs from writing a zero.
struct StoredSize
{
    std::optional<int> width;
    std::optional<int> height;
    QSize opened;
};

class WindowSize : public testing::TestWithParam<StoredSize>
{
};

TEST_P(WindowSize, OpensAtTheSizeLastWrittenAndWritesEveryNewOne)
{
    const StoredSize stored = GetParam();
    if (stored.width || stored.height) {
        const auto prefs = Preferences::open(storageFolder(), Main::PREFS_KEY);
        if (stored.width)
            prefs->setValue(Main::PREF_WIDTH, *stored.width);
        if (stored.height)
            prefs->setValue(Main::PREF_HEIGHT, *stored.height);
        // The values have to be in the store before the entry below opens its window, which takes
        // its size from them.
        prefs->flush();
    }
    {
        Entry entry("desktop");
        EXPECT_EQ(entry.main->window().size(), stored.opened);
        ASSERT_SOON(isReady(entry));
        // The stage item must fill the window from the start, not only the window have the right
        // size.
        EXPECT_EQ(entry.main->window().contentItem()->childItems().value(0)->size(), QSizeF(stored.opened));
        entry.main->window().resize(900, 640);
        // The window system tells the new size a moment later.
        const auto shared = Preferences::open(storageFolder(), Main::PREFS_KEY);
        // Width and height are two separate preferences, so the wait ends only when both hold the
        // new size.
        ASSERT_SOON(shared->number(Main::PREF_WIDTH) == 900 && shared->number(Main::PREF_HEIGHT) == 640);
    }
    // Written as the window changed.
    StoreWriter::instance()->flush();
    // The entry is gone by now, as the inner scope has ended; the size must outlast it.
    const auto prefs = Preferences::open(storageFolder(), Main::PREFS_KEY);
    EXPECT_EQ(prefs->number(Main::PREF_WIDTH), 900);
    EXPECT_EQ(prefs->number(Main::PREF_HEIGHT), 640);
}

// A stored size counts only when it is complete: a width of 1280 without a height opens at the
// default, while 1280 with 720 opens at 1280 by 720.
INSTANTIATE_TEST_SUITE_P(Prefs, WindowSize,
                         testing::Values(StoredSize{{}, {}, Main::DEFAULT_WINDOW_SIZE},
                                         StoredSize{1280, {}, Main::DEFAULT_WINDOW_SIZE},
                                         StoredSize{1280, 720, {1280, 720}}));

TEST(LaunchImage, IsChosenByTheScreenResolutionOnIosAlone)
{
    using Choice = LaunchImage::Choice;
    struct Case
    {
        QString manufacturer;
        QSize resolution;
        Orientation held;
        std::optional<Choice> choice;
    };
    // The resolution is given upright however the device is held. At 1536 by 2048, upside down
    // still counts as portrait and rotated right as landscape, with a file for each. At 750 by
    // 1334, a rotated device still gets the portrait file, and the choice carries a portrait lock.
    const QList<Case> cases{
        {"Apple iOS", {1536, 2048}, Orientation::UpsideDown, Choice{"Default-Portrait@2x~ipad.png"}},
        {"Apple iOS", {1536, 2048}, Orientation::RotatedRight, Choice{"Default-Landscape@2x~ipad.png"}},
        {"Apple iOS", {768, 1024}, Orientation::Upright, Choice{"Default-Portrait~ipad.png"}},
        {"Apple iOS", {768, 1024}, Orientation::RotatedLeft, Choice{"Default-Landscape~ipad.png"}},
        {"Apple iOS",
         {750, 1334},
         Orientation::RotatedLeft,
         Choice{"Default-375w-667h@2x.png", AspectRatio::Portrait}},
        {"Apple iOS",
         {1242, 2208},
         Orientation::Upright,
         Choice{"Default-414w-736h@3x.png", AspectRatio::Portrait}},
        {"Apple iOS",
         {1080, 1920},
         Orientation::Upright,
         Choice{"Default-414w-736h@3x.png", AspectRatio::Portrait}},
        {"Apple iOS",
         {640, 1136},
         Orientation::Upright,
         Choice{"Default-568h@2x.png", AspectRatio::Portrait}},
        {"Apple iOS", {640, 960}, Orientation::RotatedLeft, Choice{"Default@2x.png", AspectRatio::Portrait}},
        {"Apple iOS", {320, 480}, Orientation::Upright, Choice{"Default.png", AspectRatio::Portrait}},
        {"Apple iOS", {1179, 2556}, Orientation::Upright, std::nullopt},
        // The table's sizes on other systems bring none.
        {"Android Linux", {640, 960}, Orientation::Upright, std::nullopt},
        {"Apple Mac", {768, 1024}, Orientation::Upright, std::nullopt},
    };
    for (const Case& c : cases) {
        DeviceFacts facts;
        facts.manufacturer = c.manufacturer;
        facts.screenResolution = c.resolution;
        const auto choice = LaunchImage::choose(facts, c.held);
        EXPECT_EQ(choice.has_value(), c.choice.has_value())
            << c.resolution.width() << "x" << c.resolution.height();
        // A failed EXPECT does not end the test, so both sides are checked again before they are
        // dereferenced.
        if (choice && c.choice) {
            EXPECT_EQ(*choice, *c.choice) << choice->fileName.toStdString();
        }
    }
}

struct LaunchCase
{
    const char* name;
    QSize resolution;
    double dpi;
    Orientation held;
    /// Laid into the application folder.
    QString file;
    // Where this is false, `whileShowing` is not compared, since there is no picture to hold the
    // stage in a shape.
    bool shows;
    AspectRatio whileShowing;
    AspectRatio afterReady;
};

class LaunchOnIos : public testing::TestWithParam<LaunchCase>
{
};

TEST_P(LaunchOnIos, StandsOverTheStageUntilTheFirstDialogThenTheStageTurnsAsTheDeviceClassAllows)
{
    const LaunchCase& c = GetParam();
    // Each case gets the picture under its own file name only, so the app finds it just when it
    // looks for that name.
    const QString app = layOutApp();
    // A red picture, so that the window shows whether it is there.
    QImage picture(c.resolution / 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(app + "/" + c.file, "PNG"));

    // Starts from the facts of a simulated phone and replaces those that decide the picture and
    // the device's size.
    DeviceFacts facts = SimulatedDevice::create("ios-phone", storageFolder())->facts();
    facts.screenResolution = c.resolution;
    facts.dpi = c.dpi;
    // Two pixels make one unit of the stage: 640 by 960 gives a stage of 320 by 480.
    facts.stageSize = c.resolution / 2;
    auto* orientation = new SimulatedOrientation(facts.stageSize);
    // The device is turned before the entry is built, because the entry picks its launch picture
    // while it starts.
    ASSERT_TRUE(orientation->rotate(c.held));
    Entry entry(std::make_unique<DeviceProfile>(facts, DeviceServices{.orientation = orientation}), app);

    // An ASSERT, since the picture is dereferenced below when the case expects one.
    ASSERT_EQ(entry.main->launchImage() != nullptr, c.shows);
    const QPoint centre(entry.main->window().width() / 2, entry.main->window().height() / 2);
    if (c.shows) {
        EXPECT_EQ(entry.main->launchImage()->path(), app + "/" + c.file);
        EXPECT_EQ(orientation->aspectRatio(), c.whileShowing);
        // The colour is read from the drawn window, which proves that the picture is on top and
        // not merely created.
        EXPECT_EQ(entry.main->window().grabWindow().pixelColor(centre), QColor(Qt::red));
    }
    ASSERT_SOON(isReady(entry));
    // Checked in the case without a picture too: a phone goes to portrait once it is ready,
    // whether or not a picture held it there before.
    EXPECT_EQ(orientation->aspectRatio(), c.afterReady);
    EXPECT_NE(entry.main->window().grabWindow().pixelColor(centre), QColor(Qt::red));
}

// The density sets the devices apart in real size: 640 by 960 at 326 dpi is about 3.5 inches from
// corner to corner, 768 by 1024 at 132 dpi about 9.7.
INSTANTIATE_TEST_SUITE_P(
    Devices, LaunchOnIos,
    testing::Values(LaunchCase{"iPhone",
                               {640, 960},
                               326,
                               Orientation::Upright,
                               "Default@2x.png",
                               true,
                               AspectRatio::Portrait,
                               AspectRatio::Portrait},
                    LaunchCase{"iPadInLandscape",
                               {768, 1024},
                               132,
                               Orientation::RotatedLeft,
                               "Default-Landscape~ipad.png",
                               true,
                               AspectRatio::Any,
                               AspectRatio::Any},
                    // The picture of the other shape lies there, not the one that the screen needs.
                    LaunchCase{"iPhoneWithoutItsFile",
                               {640, 1136},
                               326,
                               Orientation::Upright,
                               "Default@2x.png",
                               false,
                               AspectRatio::Any,
                               AspectRatio::Portrait}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, TracksTheDeactivationAndALongAbsenceOnlyForASignedInUserAndSavesTheQueueEveryTime)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Entry entry("desktop", layOutApp(server.baseDomain()));
    AppLifecycle& lifecycle = entry.runtime.lifecycle();
    ASSERT_SOON(isReady(entry));

    // Nobody signed in: nothing tracked.
    lifecycle.setState(AppState::Inactive);
    // The moment is noted even with nobody signed in; only the tracking depends on a user.
    ASSERT_TRUE(entry.main->deactivatedOn());
    lifecycle.setState(AppState::Active);
    EXPECT_THAT(trackedCodes(), IsEmpty());

    ASSERT_TRUE(entry.signIn());
    const QString stored = Cache::userPath() + "/tracking.dat";
    // With the old file removed, its return further down proves that the deactivation saved the
    // queue.
    QFile::remove(stored);
    // The library and the dialog are done with, so that only the entry tracks from here on.
    ASSERT_SOON(!DownloadQueue::instance()->isRunning() && !entry.loginDialog());
    // Signing in may have tracked entries of its own, so the checks below count from here.
    const qsizetype before = trackedCodes().size();
    // With the clock standing still, the times that the entry notes can be compared exactly
    // instead of within a tolerance.
    Clock::instance()->freeze();

    lifecycle.setState(AppState::Inactive);
    EXPECT_EQ(*entry.main->deactivatedOn(), Clock::instance()->now());
    ASSERT_EQ(trackedCodes().size(), before + 1);
    EXPECT_EQ(trackedCodes().last(), 500);
    EXPECT_EQ(Tracker::tracks()->last().value, QString::number(Clock::instance()->sinceStart().count()));
    ASSERT_SOON(QFile::exists(stored));

    // Back exactly at the limit: no new activation.
    Clock::instance()->advance(Main::ACTIVATION_ABSENCE);
    lifecycle.setState(AppState::Active);
    EXPECT_EQ(trackedCodes().size(), before + 1);

    lifecycle.setState(AppState::Inactive);
    // One millisecond past the limit is the shortest absence that counts as a new activation.
    Clock::instance()->advance(Main::ACTIVATION_ABSENCE + 1ms);
    lifecycle.setState(AppState::Active);
    // The two 500s are the two deactivations and the 400 is the return from the longer absence.
    // The return exactly at the limit has left nothing between them.
    EXPECT_THAT(trackedCodes().mid(before), ElementsAre(500, 500, 400));
    EXPECT_EQ(Tracker::tracks()->last().value, QString::number(Clock::instance()->sinceStart().count()));
    // An activation without a deactivation before it is none of the entry's.
    lifecycle.setState(AppState::Active);
    EXPECT_EQ(trackedCodes().size(), before + 3);
}

// Going inactive suspends the frames and withdraws what was scheduled; coming back resumes the
// frames, withdraws what was scheduled meanwhile, and closes the external viewer along with its
// file.
TEST(Lifecycle, OnAndroidTheBackgroundStopsTheFramesAndTakesBackNotificationsAndTheExternalPdfViewer)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Entry entry("android-phone", layOutApp(server.baseDomain()));
    SimulatedDevice* device = entry.simulated();
    AppLifecycle& lifecycle = entry.runtime.lifecycle();
    ASSERT_SOON(isReady(entry));
    EXPECT_EQ(device->simulatedOrientation()->aspectRatio(), AspectRatio::Portrait);

    // A PDF handed to the system's viewer, as a copy in the documents folder.
    ASSERT_TRUE(entry.signIn());
    ASSERT_SOON(!DownloadQueue::instance()->isRunning() && !entry.loginDialog());
    ASSERT_TRUE(Content::view(Content::withId("pdf_breeze_sheet")));
    ASSERT_SOON(device->simulatedPdfViewer()->shownFile() == PdfClient::copyPath());
    // The copy must be seen here first, or its absence at the end would prove nothing.
    ASSERT_TRUE(QFile::exists(PdfClient::copyPath()));
    device->notifications()->schedule(
        {1, Clock::instance()->now() + 60000, "Paused", "No network", "Paused"});

    lifecycle.setState(AppState::Inactive);
    EXPECT_THAT(device->simulatedNotifications()->scheduled(), IsEmpty());
    EXPECT_TRUE(entry.runtime.frames().isSuspended());
    // What the app schedules in the background shows there, until the app comes back.
    device->notifications()->schedule({1, Clock::instance()->now() + 60000, "Done", "Updated", "Done"});

    lifecycle.setState(AppState::Active);
    // This is the notification scheduled while the app was inactive; the earlier one was already
    // withdrawn on the way out.
    EXPECT_THAT(device->simulatedNotifications()->scheduled(), IsEmpty());
    EXPECT_FALSE(entry.runtime.frames().isSuspended());
    // The viewer is closed on the return, and the copy made for it is deleted as well.
    EXPECT_EQ(device->simulatedPdfViewer()->shownFile(), std::nullopt);
    EXPECT_FALSE(QFile::exists(PdfClient::copyPath()));
}
