#pragma once

#include "core/Config.h"
#include "platform/system/LocaleFormat.h"

#include <QString>

#include <stdexcept>

class SecretStore;

/// Where the app runs: the edition and its configuration, the version, the platform and device class,
/// the device's speed, the scale of design pixels, the network, the device id, the server's addresses
/// and the language. It reads the device's facts from the runtime, which must exist before `preInit`.
class Environment
{
public:
    /// Stops the start: the edition's assets or configuration cannot be used.
    class StartError : public std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    static constexpr auto APP_ID_KESTROVA = "com.kestrova";
    static constexpr auto APP_ID_KESTROVA_DEV = "com.kestrova.dev";
    static constexpr auto APP_ID_KESTROVA_QG = "com.kestrova.quarrogroup";
    static constexpr auto APP_ID_KESTROVA_LU = "com.kestrova.lumisk";
    static constexpr auto APP_ID_KESTROVA_OSX = "com.kestrova.osx";
    static constexpr auto APP_ID_ARDENTIA = "com.kestrova.ardentia";
    static constexpr auto APP_ID_BROSK = "com.kestrova.brosk";
    static constexpr auto APP_ID_ONDRIX = "com.kestrova.ondrix";
    static constexpr auto APP_ID_ONDRIX_VELTO = "com.ondrix.velto";
    static constexpr auto APP_ID_OVN = "com.kestrova.ovn";
    static constexpr auto APP_ID_GEMLA = "com.kestrova.gemla";
    static constexpr auto APP_ID_TREVANOR = "com.kestrova.trevanor";
    static constexpr auto APP_ID_DURAVEX = "com.kestrova.duravex2";

    static constexpr auto ENV_PRODUCTION = "production";
    static constexpr auto ENV_DEVELOPMENT = "development";

    static constexpr int SPEED_FAST = 3;
    static constexpr int SPEED_MEDIUM = 2;
    static constexpr int SPEED_SLOW = 1;

    static constexpr unsigned NETWORK_STATE_OFFLINE = 0;
    static constexpr unsigned NETWORK_STATE_WWAN = 1;
    static constexpr unsigned NETWORK_STATE_WIFI = 2;

    static constexpr int PROGRESS_DIALOG_ID = 1;
    /// From this screen diagonal on, a mobile device is a tablet.
    static constexpr double TABLET_MIN_INCHES = 6.28;

    static constexpr auto CONFIG_FILE = "config.json";
    static constexpr auto DEVICE_ID_ITEM = "krvuuid";

    /// Reads the descriptor, folds the edition id, finds the asset folder, reads its configuration and
    /// the platform facts, and opens the encrypted local store. Throws `StartError` with "Asset path not
    /// found!" or "Config file not found or could not be parsed!".
    static void preInit();
    /// The scale of design pixels and the device class. Throws std::logic_error before `preInit`.
    static void init();

    /// The asset folder that the rule picks for `appId` under `appFolder`, when there is one.
    static std::optional<QString> findAssetFolder(const QString& appFolder, const QString& appId);

    static Config& config();
    static const QString& appId();
    static const QString& appVersion();
    /// The absolute path of the edition's asset folder.
    static const QString& assetFolder();
    static const std::optional<QString>& osVersion();

    static bool isDesktop();
    static bool isMac();
    static bool isWindows();
    static bool isIos();
    static bool isIos7();
    static bool isAndroid();
    static bool isPhone();
    static bool isTablet();
    static bool isLandscape();
    static int deviceSpeed();
    static bool usesNativeText();
    static double dpiScale();

    static const QString& env();
    static void setEnv(const QString& env);

    /// The language code of the device's locale, such as "de".
    static QString deviceLanguage();
    /// The interface language: the device's until a user becomes active or switches language.
    static const QString& overriddenCapabilitiesLanguage();
    static void setOverriddenCapabilitiesLanguage(const QString& language);
    /// The active user's language while a user is active (none when that user has none), else the
    /// interface language.
    static std::optional<QString> language();
    /// Dates and numbers as `language` writes them, the device's language while there is none.
    static const LocaleFormat& localeFormat();

    static unsigned networkState();
    /// The desktop keeps its id in the encrypted local store; mobile devices give a vendor id.
    static QString deviceId();
    /// The login and the CDN address of the configured domain.
    static QString baseUrl();
    static QString baseUrlCdn();

    /// The encrypted local store of this app; null before `preInit`.
    static SecretStore* secrets();

    /// A key that is none or empty stands for "dialog_title_loading" and "dialog_description_loading".
    static void showLoadingIndicator(const QString& titleResKey = {}, const QString& messageResKey = {});
    static void hideLoadingIndicator();

private:
    Environment() = default;
    /// The address of `host` ("login" or "cdn") under the configured domain.
    static QString hostUrl(const QString& host);
};
