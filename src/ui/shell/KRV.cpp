#include "ui/shell/KRV.h"

#include "controllers/ContentController.h"
#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/Trace.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/SecretStore.h"
#include "ui/controls/ViewPortShift.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/PinDialog.h"
#include "ui/shell/ShellUserInterface.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/theme/Theme.h"

#include <stdexcept>

namespace {

KRV* root = nullptr;

} // namespace

KRV::KRV(QQuickItem* parent)
    : Drawers(parent)
{
    if (root)
        throw std::logic_error("Singleton!");
    root = this;
}

KRV::~KRV()
{
    if (_userInterface && &UserInterface::instance() == _userInterface.get())
        UserInterface::install(nullptr);
    if (root == this)
        root = nullptr;
}

KRV* KRV::instance()
{
    return root;
}

void KRV::componentComplete()
{
    Drawers::componentComplete();
    if (_started)
        return;
    _started = true;
    UserInterface::instance().clearMenuBar();
    Environment::init();
    // Text inputs keep themselves in sight only where no native editor does it for them.
    ViewPortShift::setHandleViewPort(!Environment::usesNativeText());
    ViewPortShift::setViewPortOffset(dip(128));
    Cache::init();
    setContent(nullptr);
    const QPointer<KRV> self = this;
    Assets::instance()->load(Environment::assetFolder(), [self](double progress) {
        if (self && progress >= 1)
            self->onAssetsLoaded();
    });
}

void KRV::onAssetsLoaded()
{
    // The stored users' passwords lie in the secret store, which may still be opening.
    SecretStore* secrets = Environment::secrets();
    if (secrets && secrets->state() == SecretStore::State::Opening) {
        connect(secrets, &SecretStore::stateChanged, this, &KRV::onAssetsLoaded, Qt::SingleShotConnection);
        return;
    }
    const QVariantMap defaults = Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap();
    Resource::init(defaults.value("resources").toList());
    Theme::build();

    _userInterface = std::make_unique<ShellUserInterface>();
    UserInterface::install(_userInterface.get());

    ContentController* content = ContentController::instance();
    connect(content, &ContentController::complete, this, &KRV::onContentComplete);
    connect(content, &ContentController::error, this, [this] { setContentReady(false); });
    connect(ResetController::instance(), &ResetController::complete, this, &KRV::onResetComplete);

    connect(&Runtime::instance()->lifecycle(), &AppLifecycle::activated, this, &KRV::onActivated);
    showFirstDialog();
    emit ready();
}

void KRV::showFirstDialog()
{
    // The introduction comes before the first login on the device, or after a reset removed the users.
    const auto users = Cache::getObject(Cache::KEY_USERS, Cache::Folder::Root);
    if (Environment::config().useIntro && (!users || users->typeId() != QMetaType::QVariantList)) {
        (new WelcomeDialog)->show();
        return;
    }
    showLoginDialog(false);
}

void KRV::onActivated()
{
    const User* user = User::activeUser();
    if (user && user->pin && !user->pin->isEmpty() && !UserInterface::instance().isViewerOpen())
        PinDialog::create()->show();
}

void KRV::showLoginDialog(bool forceAutoLogin)
{
    _loginDialog = new LoginDialog;
    _loginDialog->setForceAutoLogin(forceAutoLogin);
    _loginDialog->showLoginDialog();
}

void KRV::onContentComplete()
{
    clearLayout();
    Theme::build();
    // The menus and the navigator take their places here; until they come, the area stays empty.
    auto* area = new QQuickItem(this);
    area->setObjectName("contentArea");
    area->setClip(true);
    setContent(area);
    setContentReady(true);
    trace(QString("Signed in; the %1 layout stands")
              .arg(Environment::isPhone() ? "phone" : (Environment::isTablet() ? "tablet" : "desktop")));
}

void KRV::onResetComplete(ResetMode mode)
{
    clearLayout();
    setContentReady(false);
    showLoginDialog(mode == ResetMode::UpdateFiles);
}

void KRV::clearLayout()
{
    QQuickItem* old = content();
    setContent(nullptr);
    setTopDrawer(nullptr);
    setLeftDrawer(nullptr);
    delete old;
}

void KRV::setContentReady(bool ready)
{
    if (_contentReady == ready)
        return;
    _contentReady = ready;
    emit contentReadyChanged();
}
