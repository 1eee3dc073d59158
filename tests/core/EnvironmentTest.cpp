/*
 * Checks how the environment derives its settings from the edition's id, the asset folder and the
 * facts of the device. Most tests write an edition to disk, start it and then read the static
 * Environment functions. That state belongs to the process, so the table of devices is run by
 * starting the test program again for each row. The last tests follow the loading indicator to the
 * app's own dialog or to a native one.
 */
#include "core/Environment.h"

#include "Edition.h"
#include "platform/device/ProgressDialog.h"
#include "platform/store/SecretStore.h"
#include "support/RecordingUserInterface.h"
#include "support/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

TEST(Environment, FoldsTheEditionIdsAndFindsTheirAssetFolders)
{
    // A row lists the folders that exist and the one expected. With both "velto" and
    // "ondrix_velto" present the short name wins; the long one is found when it is alone. The full
    // id serves only as the label of a failure, and folding is checked on the started edition
    // below.
    const struct
    {
        QString id;
        QStringList folders;
        QString appId;
        QString folder;
    } cases[] = {
        {"com.kestrova.lumisk", {"kestrova"}, "com.kestrova", "kestrova"},
        {"com.ondrix.velto", {"velto", "ondrix_velto"}, "com.ondrix.velto", "velto"},
        {"com.ondrix.velto", {"ondrix_velto"}, "com.ondrix.velto", "ondrix_velto"},
        {"com.kestrova.brosk", {"brosk"}, "com.kestrova.brosk", "brosk"},
    };
    int n = 0;
    for (const auto& example : cases) {
        // A separate application folder per row keeps the asset folders of one case from being
        // found in the next.
        const QString app = scratchPath(QString("app%1").arg(n++));
        for (const QString& folder : example.folders)
            QDir().mkpath(app + "/assets/" + folder);
        EXPECT_EQ(Environment::findAssetFolder(app, example.appId),
                  QDir::cleanPath(app + "/assets/" + example.folder))
            << example.id.toStdString();
    }
    EXPECT_EQ(Environment::findAssetFolder(scratchPath("nothing"), "com.kestrova"), std::nullopt);

    // Started with the longer id, this edition must report "com.kestrova".
    Edition edition("com.kestrova.lumisk", "kestrova",
                    {{"baseDomain", "example.localhost"}, {"useExternalTracking", true}});
    edition.start();
    EXPECT_EQ(Environment::appId(), "com.kestrova");
    EXPECT_EQ(Environment::assetFolder(), QDir::cleanPath(edition.assetFolder));
    // The configuration file sets this to true, yet it reads false after the start of this
    // edition.
    EXPECT_FALSE(Environment::config().useExternalTracking);
    EXPECT_EQ(Environment::appVersion(), "2.4.1");
    EXPECT_EQ(Environment::baseUrl(), "http://login.example.localhost/");
    // Changing the environment takes effect on the next address asked for: the host "cdn" becomes
    // "cdn-dev".
    Environment::setEnv(Environment::ENV_DEVELOPMENT);
    EXPECT_EQ(Environment::baseUrlCdn(), "http://cdn-dev.example.localhost/");
}

TEST(Environment, AStartWithoutAssetsOrWithADamagedConfigurationStops)
{
    Edition edition("com.kestrova", "kestrova");
    // Replaces the valid file written by the constructor with JSON that breaks off after the
    // colon.
    writeFile(edition.assetFolder + "/config.json", "{\"baseDomain\": ");
    // The runtime is created by hand because Edition::start would call preInit itself, outside the
    // try blocks below.
    edition.runtime =
        std::make_unique<Runtime>(AppDescriptor{"com.kestrova", "1"}, edition.appFolder,
                                  std::make_unique<DeviceProfile>(desktopFacts(), DeviceServices{}));
    try {
        Environment::preInit();
        // Reached only if preInit did not throw, which is what makes a missing exception fail the
        // test.
        ADD_FAILURE() << "A damaged configuration was taken";
    } catch (const Environment::StartError& error) {
        EXPECT_STREQ(error.what(), "Config file not found or could not be parsed!");
    }
    // The second preInit runs on the same runtime, so the asset folder has to be searched for
    // again.
    QDir(edition.assetFolder).removeRecursively();
    try {
        Environment::preInit();
        ADD_FAILURE() << "A missing asset folder was taken";
    } catch (const Environment::StartError& error) {
        EXPECT_STREQ(error.what(), "Asset path not found!");
    }
}

TEST(Environment, ReadsThePlatformTheSpeedAndTheNativeTextFromTheDeviceFacts)
{
    // Each start runs in a process of its own, as the app does; the rules are applied to one device here
    // and to the table below through the facts alone.
    const struct
    {
        QString manufacturer;
        QString os;
        QString osVersion;
        double inches;
        // The rows sit at the edges of the rules: Android gets native text from 4.4 on but not
        // with 4.3, and a screen of 6.27 inches is a phone while 6.28 is a tablet. A maker that is
        // not known counts as iOS.
        bool ios, android, phone, nativeText;
        int speed;
    } cases[] = {
        {"Android Linux", "Android 4.3", "4.3", 5, false, true, true, false, 2},
        {"Android Linux", "Android 4.4", "4.4", 5, false, true, true, true, 2},
        {"Android Linux", "Android 5.0", "5.0", 10, false, true, false, true, 2},
        {"Apple iOS", "iPhone OS 7 iPad3,4", "7.0", 9.7, true, false, false, true, 2},
        {"Apple iOS", "iPhone OS 6 iPad3,3", "6.1", 9.7, true, false, false, true, 1},
        {"Some maker", "Other 1", "1", 6.27, true, false, true, true, 2},
        {"Some maker", "Other 1", "1", 6.28, true, false, false, true, 2},
    };
    // An unset variable also reads as 0, the index of the first case, so the next line asks
    // separately whether it is set.
    const int index = qEnvironmentVariableIntValue("KESTROVA_CASE");
    if (!qEnvironmentVariableIsSet("KESTROVA_CASE")) {
        // The parent process starts this very program once per row, limited to this test and with
        // the row's index in the environment. A failed check in the child shows as an exit code
        // other than 0.
        for (int i = 0; i < int(std::size(cases)); ++i) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("KESTROVA_CASE", QString::number(i));
            process.setProcessEnvironment(environment);
            process.start(
                QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Environment.ReadsThePlatformTheSpeedAndTheNativeTextFromTheDeviceFacts"});
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_EQ(process.exitCode(), 0)
                << "case " << i << ": " << process.readAllStandardOutput().toStdString();
        }
        // The parent stops here without starting an edition of its own.
        return;
    }
    const auto& example = cases[index];
    Edition edition;
    edition.start(mobileFacts(example.manufacturer, example.os, example.inches, example.osVersion));
    EXPECT_FALSE(Environment::isDesktop());
    EXPECT_EQ(Environment::isIos(), example.ios);
    EXPECT_EQ(Environment::isAndroid(), example.android);
    EXPECT_EQ(Environment::isPhone(), example.phone);
    EXPECT_EQ(Environment::isTablet(), !example.phone);
    EXPECT_EQ(Environment::usesNativeText(), example.nativeText);
    EXPECT_EQ(Environment::deviceSpeed(), example.speed);
    EXPECT_EQ(Environment::osVersion(), example.osVersion);
    // The scale is the screen's 1000 dpi divided by 326 for a phone or 264 for a tablet, about
    // 3.07 or 3.79.
    EXPECT_DOUBLE_EQ(Environment::dpiScale(), 1000.0 / (example.phone ? 326 : 264));
    EXPECT_EQ(Environment::deviceId(), "vendor-id");
}

TEST(Environment, ADesktopKeepsItsDeviceIdInTheEncryptedStoreAndMakesANewOneWhenItIsGone)
{
    Edition edition;
    edition.start();
    EXPECT_TRUE(Environment::isDesktop());
    EXPECT_TRUE(Environment::isWindows());
    EXPECT_FALSE(Environment::isPhone() || Environment::isTablet());
    EXPECT_EQ(Environment::dpiScale(), 0.5);
    EXPECT_EQ(Environment::networkState(), Environment::NETWORK_STATE_WIFI);

    const QString id = Environment::deviceId();
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    // A second call must return the stored id and not make another.
    EXPECT_EQ(Environment::deviceId(), id);
    EXPECT_EQ(Environment::secrets()->item(Environment::DEVICE_ID_ITEM), id.toUtf8());

    // Removing the stored item is enough to get a new id on the next call, so deviceId cannot be
    // answering from a copy in memory.
    ASSERT_TRUE(Environment::secrets()->removeItem(Environment::DEVICE_ID_ITEM));
    Clock::instance()->freeze();
    // Moves the time on by 5 ms, so that the second id is made at a different time than the first.
    Clock::instance()->advance(5ms);
    const QString renewed = Environment::deviceId();
    EXPECT_NE(renewed, id);
    EXPECT_EQ(Environment::secrets()->item(Environment::DEVICE_ID_ITEM), renewed.toUtf8());
}

namespace {

// Writes both calls into one list, so that a test can check their order as well as their texts.
class NativeProgress : public ProgressDialog
{
public:
    void show(int id, const QString& title, const QString& message) override
    {
        shown.append(QString("%1 %2 / %3").arg(id).arg(title, message));
    }
    void dismiss(int id) override { shown.append(QString("dismissed %1").arg(id)); }
    QStringList shown;
};

} // namespace

TEST(Environment, TheLoadingIndicatorIsTheAppsDialogOnDesktopsAndTheNativeOneWhereADeviceHasIt)
{
    {
        RecordingUserInterface ui;
        Edition edition;
        edition.start();
        Environment::showLoadingIndicator();
        // Shown again without hiding first: the open dialog is hidden and a new one takes its
        // place, so only one is ever open. The empty description falls back to the default text.
        Environment::showLoadingIndicator("dialog_title_wait", "");
        EXPECT_EQ(ui.loadingDialogs, 1);
        Environment::hideLoadingIndicator();
        // Nothing is open any more, so this call must add no further "loading hidden" to the
        // record.
        Environment::hideLoadingIndicator();
        EXPECT_EQ(ui.calls,
                  (QStringList{"loading dialog_title_loading / dialog_description_loading", "loading hidden",
                               "loading dialog_title_wait / dialog_description_loading", "loading hidden"}));
    }
}

TEST(Environment, APhoneWithANativeProgressDialogShowsItWithTheTexts)
{
    RecordingUserInterface ui;
    // The pointer is kept so that the recorded calls can be read after the dialog has been passed
    // on with the services.
    auto* native = new NativeProgress;
    Edition edition;
    DeviceServices services;
    services.progressDialog = native;
    edition.start(mobileFacts("Apple iOS", "iPhone OS 17"), services);
    Environment::showLoadingIndicator();
    Environment::hideLoadingIndicator();
    // The dialog is dismissed with the same id, 1, that it was shown with.
    EXPECT_EQ(native->shown,
              (QStringList{"1 dialog_title_loading / dialog_description_loading", "dismissed 1"}));
    // With a native dialog present, the app's own user interface must not be asked as well.
    EXPECT_TRUE(ui.calls.isEmpty());
}
