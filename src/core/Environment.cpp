#include "core/Environment.h"

#include "core/Resource.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/ProgressDialog.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/SecretStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <memory>

namespace {

struct State
{
    bool preInitialised = false;
    Config config;
    QString appId;
    QString appVersion;
    QString assetFolder;
    std::optional<QString> osVersion;
    bool desktop = false;
    bool mac = false;
    bool ios = false;
    bool ios7 = false;
    bool android = false;
    bool phone = false;
    bool tablet = false;
    int speed = Environment::SPEED_MEDIUM;
    bool nativeText = false;
    double dpiScale = 1;
    QString env = Environment::ENV_PRODUCTION;
    QString interfaceLanguage = Environment::deviceLanguage();
    std::optional<QString> deviceId;
    std::unique_ptr<SecretStore> secrets;
    bool loadingDialogShown = false;
};

State& state()
{
    static State theState;
    return theState;
}

const DeviceFacts& facts()
{
    return Runtime::instance()->device().facts();
}

QString folded(const QString& id)
{
    static const QStringList aliases{Environment::APP_ID_KESTROVA_DEV, Environment::APP_ID_KESTROVA_QG,
                                     Environment::APP_ID_KESTROVA_LU, Environment::APP_ID_KESTROVA_OSX};
    return aliases.contains(id) ? QString(Environment::APP_ID_KESTROVA) : id;
}

/// "1.2.3" as major 1 and minor 2; missing parts are 0.
std::pair<int, int> majorMinor(const QString& version)
{
    const QStringList parts = version.split('.');
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

bool isSlowIos(const QString& os)
{
    static const QStringList models{"ipad1",   "ipad2",   "ipad3,1", "ipad3,2", "ipad3,3",
                                    "iphone1", "iphone2", "iphone3", "iphone4"};
    const QString lower = os.toLower();
    return std::ranges::any_of(models, [&](const QString& model) { return lower.contains(model); });
}

} // namespace

std::optional<QString> Environment::findAssetFolder(const QString& appFolder, const QString& appId)
{
    const QStringList segments = appId.split('.');
    const QDir assets(QDir(appFolder).filePath("assets"));
    for (const QString& name : {segments.last(), segments.mid(1).join('_')}) {
        if (!name.isEmpty() && assets.exists(name))
            return QDir::cleanPath(assets.absoluteFilePath(name));
    }
    return std::nullopt;
}

void Environment::preInit()
{
    State& s = state();
    const Runtime* runtime = Runtime::instance();
    if (!runtime)
        throw std::logic_error("The runtime comes first");

    const QString descriptorId = runtime->descriptor().id;
    s.appVersion = runtime->descriptor().version;
    s.appId = folded(descriptorId);

    const auto folder = findAssetFolder(runtime->appFolder(), s.appId);
    if (!folder)
        throw StartError("Asset path not found!");
    s.assetFolder = *folder;

    QFile file(QDir(s.assetFolder).filePath(CONFIG_FILE));
    QJsonParseError error{};
    const QJsonDocument json =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    if (!json.isObject() || error.error != QJsonParseError::NoError)
        throw StartError("Config file not found or could not be parsed!");
    s.config = Config(json.object().toVariantMap());
    if (descriptorId == APP_ID_KESTROVA_QG || descriptorId == APP_ID_KESTROVA_LU)
        s.config.useExternalTracking = false;

    const DeviceFacts& device = facts();
    const QString os = device.os.toLower();
    if (device.desktopOs) {
        s.desktop = true;
        s.mac = os.contains("mac");
        s.speed = SPEED_FAST;
        s.nativeText = true;
    } else {
        const QString maker = device.manufacturer.toLower();
        s.android = !maker.contains("ios") && maker.contains("android");
        s.ios = !s.android;
        if (s.ios) {
            const QStringList words = device.os.split(' ', Qt::SkipEmptyParts);
            s.ios7 = words.value(2).toDouble() > 6;
        }
        s.speed = s.ios && isSlowIos(device.os) ? SPEED_SLOW : SPEED_MEDIUM;
        s.nativeText = s.ios;
        if (device.details) {
            trace(QString("Device: %1, %2").arg(device.details->model, device.details->osVersion));
            s.osVersion = device.details->osVersion;
            if (s.android) {
                const auto [major, minor] = majorMinor(*s.osVersion);
                s.nativeText = (major > 3 && minor > 3) || major > 4;
            }
        }
    }

    s.secrets = SecretStore::withSystemKeychain(device.storageFolder, s.appId);
    s.secrets->open();
    s.preInitialised = true;
}

void Environment::init()
{
    State& s = state();
    if (!s.preInitialised)
        throw std::logic_error("Environment::init before preInit");
    const DeviceFacts& device = facts();
    const bool large = device.screenInches() >= TABLET_MIN_INCHES;
    s.dpiScale = device.dpi / device.contentScaleFactor / (large ? 264.0 : 326.0);
    if (!s.desktop) {
        s.phone = !large;
        s.tablet = !s.phone;
    }
}

Config& Environment::config()
{
    return state().config;
}

const QString& Environment::appId()
{
    return state().appId;
}

const QString& Environment::appVersion()
{
    return state().appVersion;
}

const QString& Environment::assetFolder()
{
    return state().assetFolder;
}

const std::optional<QString>& Environment::osVersion()
{
    return state().osVersion;
}

bool Environment::isDesktop()
{
    return state().desktop;
}

bool Environment::isMac()
{
    return state().desktop && state().mac;
}

bool Environment::isWindows()
{
    return state().desktop && !state().mac;
}

bool Environment::isIos()
{
    return state().ios;
}

bool Environment::isIos7()
{
    return state().ios7;
}

bool Environment::isAndroid()
{
    return state().android;
}

bool Environment::isPhone()
{
    return state().phone;
}

bool Environment::isTablet()
{
    return state().tablet;
}

bool Environment::isLandscape()
{
    const Runtime* runtime = Runtime::instance();
    if (!runtime)
        return false;
    const DeviceProfile& device = runtime->device();
    const QSize stage = device.orientation() ? device.orientation()->stageSize() : device.facts().stageSize;
    return stage.width() > stage.height();
}

int Environment::deviceSpeed()
{
    return state().speed;
}

bool Environment::usesNativeText()
{
    return state().nativeText;
}

double Environment::dpiScale()
{
    return state().desktop ? 0.5 : state().dpiScale;
}

const QString& Environment::env()
{
    return state().env;
}

void Environment::setEnv(const QString& env)
{
    state().env = env;
}

QString Environment::deviceLanguage()
{
    return QLocale::system().bcp47Name().section('-', 0, 0).toLower();
}

const QString& Environment::overriddenCapabilitiesLanguage()
{
    return state().interfaceLanguage;
}

void Environment::setOverriddenCapabilitiesLanguage(const QString& language)
{
    state().interfaceLanguage = language;
}

std::optional<QString> Environment::language()
{
    if (const User* user = User::activeUser())
        return user->language;
    return state().interfaceLanguage;
}

const LocaleFormat& Environment::localeFormat()
{
    // Made again only when the language changes: every row of a list asks.
    static QString madeFor;
    static LocaleFormat format{deviceLanguage()};
    const QString wanted = language().value_or(deviceLanguage());
    if (wanted != madeFor) {
        format = LocaleFormat(wanted);
        madeFor = wanted;
    }
    return format;
}

unsigned Environment::networkState()
{
    const Runtime* runtime = Runtime::instance();
    if (state().desktop || !runtime || !runtime->device().reachability())
        return NETWORK_STATE_WIFI;
    switch (runtime->device().reachability()->kind()) {
    case NetworkKind::Offline:
        return NETWORK_STATE_OFFLINE;
    case NetworkKind::MobileData:
        return NETWORK_STATE_WWAN;
    case NetworkKind::Wifi:
        break;
    }
    return NETWORK_STATE_WIFI;
}

QString Environment::deviceId()
{
    State& s = state();
    if (!s.desktop) {
        const Runtime* runtime = Runtime::instance();
        return runtime ? runtime->device().facts().vendorDeviceId.value_or(QString()) : QString();
    }
    SecretStore* store = s.secrets.get();
    const bool ready = store && store->state() == SecretStore::State::Ready;
    if (ready) {
        if (const auto stored = store->item(DEVICE_ID_ITEM))
            return QString::fromUtf8(*stored);
    }
    // A store that is not open yet keeps no id: this run then keeps the one it makes.
    if (ready || !s.deviceId) {
        const DeviceFacts& device = facts();
        const QString seed = QString::number(Clock::instance()->now()) + device.os + device.manufacturer
                             + QDir::toNativeSeparators(device.documentsFolder);
        s.deviceId = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5).toHex();
        if (ready && !store->setItem(DEVICE_ID_ITEM, s.deviceId->toUtf8()))
            trace("The device id could not be kept");
    }
    return *s.deviceId;
}

QString Environment::baseUrl()
{
    return hostUrl("login");
}

QString Environment::baseUrlCdn()
{
    return hostUrl("cdn");
}

QString Environment::hostUrl(const QString& host)
{
    const Config& config = state().config;
    return QString("http%1://%2%3.%4/")
        .arg(config.useSSL ? "s" : "", host, state().env == ENV_DEVELOPMENT ? "-dev" : "",
             config.baseDomain.value_or(""));
}

SecretStore* Environment::secrets()
{
    return state().secrets.get();
}

void Environment::showLoadingIndicator(const QString& titleResKey, const QString& messageResKey)
{
    const QString title = titleResKey.isEmpty() ? QString("dialog_title_loading") : titleResKey;
    const QString message = messageResKey.isEmpty() ? QString("dialog_description_loading") : messageResKey;
    State& s = state();
    if (s.loadingDialogShown) {
        UserInterface::instance().hideLoadingDialog();
        s.loadingDialogShown = false;
    }
    const Runtime* runtime = Runtime::instance();
    ProgressDialog* native = runtime && !s.desktop ? runtime->device().progressDialog() : nullptr;
    if (native) {
        native->show(PROGRESS_DIALOG_ID, Resource::string(title), Resource::string(message));
        return;
    }
    UserInterface::instance().showLoadingDialog(title, message);
    s.loadingDialogShown = true;
}

void Environment::hideLoadingIndicator()
{
    State& s = state();
    const Runtime* runtime = Runtime::instance();
    ProgressDialog* native = runtime && !s.desktop ? runtime->device().progressDialog() : nullptr;
    if (native) {
        native->dismiss(PROGRESS_DIALOG_ID);
        return;
    }
    if (s.loadingDialogShown) {
        UserInterface::instance().hideLoadingDialog();
        s.loadingDialogShown = false;
    }
}
