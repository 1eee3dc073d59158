/*
 * Carries the app from start through login and layout to reset, mostly from one signal to the
 * next. Once the root item is complete it registers the screens and loads the assets; these bring
 * up resources, theme and controller connections, and then the first dialog. Loaded content builds
 * the phone or tablet layout around a new navigator, and from then on contents are shown through
 * delegateContent(). A reset tears the layout down and leads back to the login. Between these
 * points there is no navigator, so the methods that use it test for it first.
 */
#include "ui/shell/KRV.h"

#include "controllers/ChangePasswordController.h"
#include "controllers/ContentController.h"
#include "controllers/PushController.h"
#include "controllers/ShareController.h"
#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "net/DownloadQueue.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/NetworkReachability.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/SecretStore.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/controls/ViewPortShift.h"
#include "ui/dialogs/ADialog.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/DialogEvents.h"
#include "ui/editor/EditorScreens.h"
#include "ui/kit/ModalOverlay.h"
#include "ui/kit/PopUpManager.h"
#include "ui/menubar/NativeMenuBar.h"
#include "ui/popups/AFullScreenPopUp.h"
#include "ui/screens/base/AScreen.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/screens/finder/FinderScreens.h"
#include "ui/screens/lists/ListScreens.h"
#include "ui/screens/menus/HeaderMenuScreen.h"
#include "ui/screens/menus/MainMenuScreen.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/FoldersMenuScreen.h"
#include "ui/screens/navigators/NavigatorScreens.h"
#include "ui/screens/navigators/ScreenCatalogue.h"
#include "ui/screens/others/SettingsScreens.h"
#include "ui/share/ShareScreens.h"
#include "ui/shell/LocalNotificationIds.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/PinDialog.h"
#include "ui/shell/ShellUserInterface.h"
#include "ui/shell/ViewerScreens.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/startscreen/StartScreen.h"
#include "ui/theme/Theme.h"

#include <stdexcept>

namespace {

// The one living root, set by the constructor and cleared by the destructor.
KRV* root = nullptr;

/// The main area of tablets and desktops: the header menu across the top, the main menu as a column at
/// the left from the top to the bottom, over the header's left end (its logo band lines up with the
/// header), and the content navigator below the header and right of the menu.
class TabletArea : public QQuickItem
{
public:
    TabletArea(QQuickItem* header, QQuickItem* menu, QQuickItem* navigator, QQuickItem* parent)
        : QQuickItem(parent)
        , _header(header)
        , _menu(menu)
        , _navigator(navigator)
    {
        setObjectName("contentArea");
        setClip(true);
        // The area becomes both owner and visual parent: deleting it deletes all three parts.
        // Siblings are drawn in the order they are added, so the menu, added after the header,
        // lies over the header's left end.
        for (QQuickItem* part : {header, menu, navigator}) {
            part->setParent(this);
            part->setParentItem(this);
            part->setClip(true);
        }
        connect(header, &QQuickItem::heightChanged, this, [this] { relayout(); });
        connect(menu, &QQuickItem::widthChanged, this, [this] { relayout(); });
    }

    void relayout()
    {
        // The pointers turn null when a part is deleted, and a size change may still arrive then.
        if (!_header || !_menu || !_navigator)
            return;
        _header->setPosition({0, 0});
        _header->setWidth(width());
        // Read after the width is set, since a header that sets its own height may change it with
        // the width.
        const qreal top = _header->height();
        _menu->setPosition({0, 0});
        _menu->setHeight(height());
        _navigator->setPosition({_menu->width(), top});
        // In an area of 1000 by 700 with a menu 250 wide and a header 60 high, the navigator
        // stands at 250, 60 and measures 750 by 640. An area smaller than its menu or header, as
        // before its first sizing, gives 0 and no negative size.
        _navigator->setSize(
            {std::max<qreal>(0, width() - _menu->width()), std::max<qreal>(0, height() - top)});
    }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override
    {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        relayout();
    }

private:
    QPointer<QQuickItem> _header;
    QPointer<QQuickItem> _menu;
    QPointer<QQuickItem> _navigator;
};

UserInterface& ui()
{
    return UserInterface::instance();
}

} // namespace

KRV::KRV(QQuickItem* parent)
    : Drawers(parent)
{
    // Checked before anything is registered: a constructor that throws is not followed by its own
    // destructor, so the first root stays in place untouched.
    if (root)
        throw std::logic_error("Singleton!");
    root = this;
    ShellRoot::install(this);
}

KRV::~KRV()
{
    // Each registration is withdrawn only while it still names this object, so that one installed
    // by somebody else meanwhile survives. The user interface is owned here and must not stay
    // installed once it is deleted.
    if (_userInterface && &UserInterface::instance() == _userInterface.get())
        UserInterface::install(nullptr);
    if (ShellRoot::instance() == this)
        ShellRoot::install(nullptr);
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
    // The registrations and the loading of the assets below happen once for a root, even if
    // completion is reported again.
    if (_started)
        return;
    _started = true;
    NativeMenuBar::instance()->clear();
    connectViewersToMenuBar();
    // The header menu runs an entry's action at once when the action acts by itself.
    HeaderMenuScreen::setActionHandler([](const QString& action) { return Action::handleAction(action); });
    // The screens that the content navigators show, by their ids.
    NavigatorScreens::addToCatalogue();
    registerListScreens();
    ShareScreens::addTo(&ScreenCatalogue::add);
    registerSettingsScreens();
    registerFinderScreens();
    registerViewerScreens();
    registerEditorScreens();
    Environment::init();
    // Text inputs keep themselves in sight only where no native editor does it for them.
    ViewPortShift::setHandleViewPort(!Environment::usesNativeText());
    ViewPortShift::setViewPortOffset(dip(128));
    Cache::init();
    setContent(nullptr);
    // Loading may finish after the root is gone, so the callback holds a guarded pointer and tests
    // it, not a bare one.
    const QPointer<KRV> self = this;
    Assets::instance()->load(Environment::assetFolder(), [self](double progress) {
        if (self && progress >= 1)
            self->onAssetsLoaded();
    });
}

void KRV::connectViewersToMenuBar()
{
    // The bar shows the viewer's menu while a viewer is on the stage, and every command reaches it.
    NativeMenuBar* bar = NativeMenuBar::instance();
    ViewerSlotEvents* slot = ViewerSlotEvents::instance();
    // Both ends are shared instances that do not depend on this root, so these connections can
    // outlast it. A later root would make them again, and without the unique flag a viewer's menu
    // would be added twice.
    connect(slot, &ViewerSlotEvents::viewerAdded, bar, &NativeMenuBar::addPresentationMenu,
            Qt::UniqueConnection);
    connect(slot, &ViewerSlotEvents::viewerRemoved, bar, &NativeMenuBar::removePresentationMenu,
            Qt::UniqueConnection);
    // This one has the root as its context and ends with it. The viewer is looked up at each
    // command, so a command that comes when none is open does nothing.
    connect(bar, &NativeMenuBar::cmd, this, [](const QString& command) {
        if (AFullScreenPopUp* viewer = AFullScreenPopUp::currentInstance())
            viewer->onNativeMenuBarEvent(command);
    });
}

void KRV::onAssetsLoaded()
{
    // The stored users' passwords lie in the secret store, which may still be opening.
    SecretStore* secrets = Environment::secrets();
    if (secrets && secrets->state() == SecretStore::State::Opening) {
        // The method starts again from the top at the next change of state, and waits once more if
        // the store is still opening. This must stay ahead of all the steps below, which are to
        // run a single time.
        connect(secrets, &SecretStore::stateChanged, this, &KRV::onAssetsLoaded, Qt::SingleShotConnection);
        return;
    }
    const QVariantMap defaults = Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap();
    Resource::init(defaults.value("resources").toList());
    Theme::build();

    _userInterface = std::make_unique<ShellUserInterface>();
    // Only a plain pointer is handed over; the root keeps the ownership, and its destructor
    // withdraws the pointer.
    UserInterface::install(_userInterface.get());

    // All controllers are connected before the first dialog shows, so the answer to a login that
    // starts at once is not missed.
    ContentController* content = ContentController::instance();
    connect(content, &ContentController::complete, this, &KRV::onContentComplete);
    connect(content, &ContentController::error, this, [this] { setContentReady(false); });
    connect(ResetController::instance(), &ResetController::complete, this, &KRV::onResetComplete);
    // Reported here at the root, so the user learns the outcome whether or not the form that sent
    // the request is still there.
    connect(ShareController::instance(), &ShareController::complete, this, [] {
        auto* alert = AlertDialog::create("dialog_title_share_success", "dialog_description_share_success");
        alert->setIcon(ADialog::ICON_SMILEY);
        alert->show();
    });
    connect(ShareController::instance(), &ShareController::error, this, [] {
        AlertDialog::create("dialog_title_share_error", "dialog_description_share_error")->show();
    });
    connect(ChangePasswordController::instance(), &ChangePasswordController::complete, this, [] {
        auto* alert = AlertDialog::create("dialog_title_change_password_success",
                                          "dialog_description_change_password_success");
        alert->setIcon(ADialog::ICON_SMILEY);
        alert->show();
    });
    connect(ChangePasswordController::instance(), &ChangePasswordController::error, this, [] {
        AlertDialog::create("dialog_title_change_password_error", "dialog_description_change_password_error")
            ->show();
    });

    connect(&Runtime::instance()->lifecycle(), &AppLifecycle::activated, this, &KRV::onActivated);
    // While the PIN lock asks, nothing acts behind it: the menu bar offers exit alone, and an invocation
    // waits until the lock is answered.
    connect(DialogEvents::instance(), &DialogEvents::appHeldChanged, this, [this](bool held) {
        NativeMenuBar::instance()->setOnlyExit(held);
        if (!held)
            handlePendingInvokeArgs();
    });
    showFirstDialog();
    emit ready();
}

void KRV::showFirstDialog()
{
    // The introduction comes before the first login on the device, or after a reset removed the users.
    const auto users = Cache::getObject(Cache::KEY_USERS, Cache::Folder::Root);
    // A missing entry and one that is no list both count as no users yet. An empty list does not,
    // and leads to the login.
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
    // Content can arrive while an older layout still stands; that one goes before the members are
    // pointed at new items.
    clearLayout();
    Theme::build();
    // Made before the layouts, because both builders place it: the phone as its whole content, the
    // tablet inside its area.
    _navigator = new ContentNavigator;
    _navigator->setObjectName("mainNavigator");
    _navigator->setClip(true);
    if (Environment::isPhone())
        buildPhoneLayout();
    else
        buildTabletLayout();
    applyMenuWidth();

    const ContentController* controller = ContentController::instance();
    // Kept for onDownloadsComplete(), which announces a finished update only for content that came
    // from the server.
    _contentFromServer = !controller->isLastDataLocalData();
    StartScreen::init(controller->startScreenData());
    // No content means the beginning. The start screen's data must be set before this call, which
    // asks whether there are tiles to show.
    delegateContent(nullptr);
    setContentReady(true);
    trace(QString("Signed in; the %1 layout stands")
              .arg(Environment::isPhone() ? "phone" : (Environment::isTablet() ? "tablet" : "desktop")));

    if (Environment::isDesktop())
        NativeMenuBar::instance()->create();
    // Left until the layout stands and the content is marked ready, since an invocation may want
    // to show a content at once.
    handlePendingInvokeArgs();
    if (!Environment::isDesktop())
        PushController::instance()->init();
    if (Environment::isAndroid())
        listenToBackKey(true);
    offerUpdate();
    listenToNetwork(true);
    // This method runs after each login, but the queue is connected once only; otherwise each
    // further login would add another notification for the same download.
    if (!_listensToDownloads) {
        _listensToDownloads = true;
        connect(DownloadQueue::instance(), &DownloadQueue::loadComplete, this, &KRV::onDownloadsComplete);
    }
}

void KRV::buildPhoneLayout()
{
    // Docked, always above the content; the header sets its own height.
    _phoneHeader = new PhoneHeader;
    _phoneHeader->setObjectName("phoneHeader");
    setTopDrawer(_phoneHeader);
    setTopDrawerDocked(true);
    // The contents under "-1", sliding over the content.
    _mainMenu = new MainMenuScreen;
    _mainMenu->setObjectName("mainMenu");
    _mainMenu->setClip(true);
    setLeftDrawer(_mainMenu);
    overlay()->setColor(QColor::fromRgbF(0, 0, 0, 0.5));
    setLeftDrawerDocked(false);
    setContent(_navigator);
}

void KRV::buildTabletLayout()
{
    // The header menu lists the contents under "-1" and sets its own height; the main menu those under "0".
    _headerMenu = new HeaderMenuScreen;
    _headerMenu->setObjectName("headerMenu");
    _mainMenu = new MainMenuScreen;
    _mainMenu->setObjectName("mainMenu");
    // The area takes over all three parts, so clearLayout() has only this one item to delete.
    setContent(new TabletArea(_headerMenu, _mainMenu, _navigator, this));
}

void KRV::applyMenuWidth()
{
    if (!_mainMenu)
        return;
    const double widest = Theme::MAX_MENU_WIDTH();
    // On phones the menu always gets the full limit. Elsewhere it takes its share of the width up
    // to that limit: were the ratio 0.25 and the limit 300, a width of 1000 would give 250 and a
    // width of 1600 would give 300.
    _mainMenu->setWidth(Environment::isPhone() ? widest
                                               : std::min(widest, width() * Theme::DEFAULT_MENU_RATIO));
}

void KRV::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Drawers::geometryChange(newGeometry, oldGeometry);
    applyMenuWidth();
}

void KRV::offerUpdate()
{
    const ContentController* controller = ContentController::instance();
    const DownloadQueue* downloads = DownloadQueue::instance();
    // At most one of the two messages appears. When any of these conditions fails, the branch
    // below still tells the user about content from the stored copy, unless that copy was asked
    // for explicitly.
    if (!downloads->isRunning() && controller->updateRecommended() && Environment::networkState() > 1) {
        ui().showConfirm(
            UserMessage::texts("alert_title_update_recommended", "alert_description_update_recommended"),
            "dialog_button_update", {}, [](bool ok) {
                // Accepting ends the session: the reset comes back through onResetComplete(),
                // which clears the layout and logs in anew. Declining changes nothing.
                if (ok)
                    ResetController::instance()->reset(ResetMode::UpdateFiles);
            });
    } else if (controller->isLastDataLocalData() && !controller->isLastDataLocalDataExplicit()) {
        // The server did not answer, and the stored copy stands in.
        ui().showAlert(
            UserMessage::texts("alert_title_content_from_cache", "alert_description_content_from_cache"));
    }
}

void KRV::onResetComplete(ResetMode mode)
{
    // Both listeners belong to a signed-in session, and onContentComplete() starts them again
    // after the next login.
    listenToNetwork(false);
    listenToBackKey(false);
    // Nothing of one user stays for the next: neither a callout nor the start screen.
    closeCallout();
    removeStartScreen();
    clearLayout();
    setContentReady(false);
    // An update is a reset the user accepted in the middle of a session, so the login that follows
    // is told to go ahead by itself. After any other mode it is not forced.
    showLoginDialog(mode == ResetMode::UpdateFiles);
}

void KRV::clearLayout()
{
    // A menu close still pending belongs to the old layout and could otherwise shut the drawer of
    // the next one.
    _menuClose.stop();
    if (_navigator && !_navigator->isTransitionActive())
        _navigator->removeAllScreens();
    // Noted before the setters below take the items out, because they are needed for the deletion
    // afterwards. A tablet has no drawers, and deleting a null item does nothing.
    QQuickItem* old = content();
    QQuickItem* top = topDrawer();
    QQuickItem* left = leftDrawer();
    setContent(nullptr);
    setTopDrawer(nullptr);
    setLeftDrawer(nullptr);
    for (QQuickItem* item : {old, top, left})
        delete item;
    // With the navigator gone, delegateContent() stops before its main area part until a new
    // layout is built.
    _navigator = nullptr;
}

void KRV::setContentReady(bool ready)
{
    if (_contentReady == ready)
        return;
    _contentReady = ready;
    emit contentReadyChanged();
}

// Shows a content either in a callout at a target or in the main navigator, where null stands for
// the beginning. Any callout still open closes first. The result is the new callout; it is null
// for the main navigator, for a callout that could not be shown, and when the user must first
// decide about unsaved changes.
Callout* KRV::delegateContent(const ContentPtr& content, const Delegation& how)
{
    closeCallout();
    const bool phone = Environment::isPhone();
    // On a phone a wish for a callout is dropped unless skipPhoneCheck is set, and the content
    // then goes to the main navigator like any other.
    const bool useCallout = how.useCallout && (!phone || how.skipPhoneCheck);

    // Only the main navigator would replace the editor; a callout opens beside it and leaves its
    // changes alone, so it asks nothing.
    if (!useCallout && how.validateEditor && editorHoldsChanges()) {
        // The call is repeated once the user agrees. The copy has the editor check switched off,
        // or the same question would come again without end.
        Delegation held = how;
        held.useCallout = false;
        held.validateEditor = false;
        const QPointer<KRV> self = this;
        ui().showConfirm(UserMessage::texts("dialog_title_close_editor", "dialog_description_close_editor"),
                         {}, {}, [self, content, held](bool ok) {
                             if (!self)
                                 return;
                             if (ok)
                                 self->delegateContent(content, held);
                             else
                                 self->clearMainMenuSelection();
                         });
        return nullptr;
    }

    if (useCallout) {
        auto* holder = new CalloutNavigator;
        holder->setObjectName("calloutNavigator");
        holder->setContent(content);
        QQuickItem* target = how.calloutTarget ? how.calloutTarget : this;
        AnimatedCallout* callout = AnimatedCallout::showAnimated(holder, target, Callout::ANY_SIDE,
                                                                 PopUpManager::Modality::Modeless);
        // Without a callout nothing shows the holder, so it is deleted here.
        if (!callout) {
            delete holder;
            return nullptr;
        }
        holder->setCallout(callout);
        _callout = callout;
        // Compared before it is cleared: an older callout may report its closing late, when the
        // member already names a newer one that has to stay.
        connect(callout, &Callout::closed, this, [this, callout] {
            if (_callout == callout)
                _callout = nullptr;
        });
        clearMainMenuSelection();
        return callout;
    }

    if (!content && startScreenHasTiles())
        createStartScreen();
    if (_phoneHeader)
        _phoneHeader->setContent(content);
    ContentPtr shown = content;
    // A phone always shows a content in its main area, so the beginning becomes the parent of the
    // main menu's contents. Tablets and desktops pass the null on to the navigator.
    if (phone && !shown)
        shown = Content::withId(Content::MAIN_MENU_CONTENT_PARENT_ID);
    if (!_navigator)
        return nullptr;
    AScreen* screen = _navigator->setContent(shown, ContentNavigator::Style::Folder);
    // The phone menu closes once the tap has shown, later on a slow device.
    _menuClose.start(Environment::deviceSpeed() < 2 ? 500ms : 250ms, [this] {
        // Looked up when the time is over, since the user may have closed the drawer by then.
        if (leftDrawer() && isLeftDrawerOpen() && !isLeftDrawerDocked())
            closeDrawer(Edge::Left);
    });
    if (screen) {
        // Selects what is really shown, so at a phone's beginning that is the substitute content
        // and not null.
        selectInMainMenu(shown);
    } else {
        // A viewer opened above the screen, or an action ran by itself: the screen that stays keeps the
        // header's title, which is there again when the viewer closes.
        if (_phoneHeader) {
            const AScreen* stays = _navigator->activeContentScreen();
            _phoneHeader->setContent(stays ? stays->content() : nullptr);
        }
        clearMainMenuSelection();
        if (!phone && shown && shown->actionName() == QString(Action::CUSTOM_PRESENTATIONS)) {
            const QPointer<KRV> self = this;
            ui().showConfirm(UserMessage::texts("dialog_title_no_custom_presentation",
                                                "dialog_description_no_custom_presentation"),
                             {}, {}, [self](bool ok) {
                                 if (ok && self)
                                     self->delegateContent(Content::createAction(Action::EDITOR));
                             });
        }
    }
    return nullptr;
}

bool KRV::closeCallout()
{
    // The member is emptied before the close, so the handler of the closed signal finds nothing
    // left to clear. The result tells whether there was a callout to close.
    Callout* callout = std::exchange(_callout, nullptr);
    if (!callout)
        return false;
    callout->close(true);
    return true;
}

void KRV::resetHeaderSelection()
{
    if (_headerMenu)
        _headerMenu->removeSelection();
}

PhoneHeader* KRV::phoneHeader() const
{
    return _phoneHeader;
}

void KRV::openMenu()
{
    // Does nothing on tablets and desktops, where the menu is part of the area and there is no
    // left drawer.
    if (leftDrawer() && !isLeftDrawerDocked() && !isLeftDrawerOpen())
        openDrawer(Edge::Left);
}

void KRV::selectInMainMenu(const ContentPtr& content)
{
    if (_mainMenu)
        _mainMenu->setSelectedContent(content);
}

void KRV::clearMainMenuSelection()
{
    if (_mainMenu)
        _mainMenu->setSelectedContent(nullptr);
}

bool KRV::editorHoldsChanges() const
{
    // Without a navigator or an active screen there is nothing to lose, and the answer is no.
    const AScreen* shown = _navigator ? _navigator->activeContentScreen() : nullptr;
    return shown && shown->saveRequired();
}

bool KRV::startScreenHasTiles()
{
    return StartScreen::isAvailable();
}

void KRV::createStartScreen()
{
    // An earlier start screen goes first, so there is one at most and the member names the one on
    // the stage.
    removeStartScreen();
    // Above everything, neither modal nor centred: the start screen covers the stage itself.
    PopUpManager* popUps = PopUpManager::current();
    if (!popUps)
        return;
    auto* screen = new StartScreen;
    _startScreen = screen;
    // The folder column that opens for the tile's parent folder selects the tile's folder.
    connect(screen, &StartScreen::folderSelectionForced, this,
            [](const ContentPtr& folder) { FoldersMenuScreen::setForcedSelectedContent(folder); });
    popUps->addPopUp(screen, PopUpManager::Modality::Modeless, PopUpManager::Placement::AsPlaced);
}

void KRV::removeStartScreen()
{
    QQuickItem* screen = std::exchange(_startScreen, nullptr);
    if (!screen)
        return;
    // The manager removes the screen only while it still holds it. Otherwise the deletion is
    // deferred to the event loop, so that a handler of the screen that is still running can
    // finish.
    if (PopUpManager* popUps = PopUpManager::current(); popUps && popUps->isPopUp(screen))
        popUps->removePopUp(screen, true);
    else
        screen->deleteLater();
}

void KRV::listenToBackKey(bool listen)
{
    Runtime* runtime = Runtime::instance();
    if (!runtime)
        return;
    // The earlier listener always ends first: listening twice still leaves one question per key
    // press, and a call with false leaves no listener.
    if (_backKeyListener)
        runtime->keys().stopListening(*std::exchange(_backKeyListener, std::nullopt));
    if (!listen)
        return;
    _backKeyListener = runtime->keys().listen(KeyPriorities::ROOT, this, [](KeyEvent& event) {
        // A Back key that something else has handled already is left alone, so the question about
        // leaving comes only when nobody had a use for the key.
        if (event.key() != Qt::Key_Back || event.isHandled())
            return;
        event.markHandled();
        ui().showConfirm(UserMessage::texts("dialog_title_confirm_exit", "dialog_description_confirm_exit"),
                         {}, {}, [](bool ok) {
                             if (!ok)
                                 return;
                             // The app exits only after the reset has finished. The connection is
                             // made before the reset starts, so that one which completes at once
                             // is heard too.
                             connect(
                                 ResetController::instance(), &ResetController::complete, Runtime::instance(),
                                 [] { Runtime::instance()->lifecycle().exit(); }, Qt::SingleShotConnection);
                             ResetController::instance()->reset(ResetMode::KeepFiles);
                         });
    });
}

void KRV::listenToNetwork(bool listen)
{
    // Disconnecting a connection that was never made does nothing, so the first call needs no
    // test; a repeated one does not leave two connections behind.
    disconnect(_reachability);
    Runtime* runtime = Runtime::instance();
    NetworkReachability* reachability = runtime ? runtime->device().reachability() : nullptr;
    if (listen && reachability && !Environment::isDesktop())
        _reachability = connect(reachability, &NetworkReachability::changed, this, &KRV::onNetworkChange);
}

void KRV::onNetworkChange()
{
    DownloadQueue* downloads = DownloadQueue::instance();
    LocalNotifications* notifications = Runtime::instance()->device().notifications();
    // The way back undoes what the loss did: the notification is cancelled, the alert closed if
    // one was shown, and the queue let run again.
    if (Environment::networkState() > 0) {
        if (notifications)
            notifications->cancel(LocalNotificationIds::NO_WIFI);
        if (AlertDialog* alert = std::exchange(_networkAlert, nullptr))
            alert->close();
        downloads->unpause();
        return;
    }
    // The queue follows the network itself and may have paused already when the root hears of the loss.
    if (downloads->isRunning() || downloads->isPaused()) {
        // A dialog that has the focus is not covered by the alert; the notification goes out
        // either way.
        if (!ADialog::focusedDialog()) {
            _networkAlert = AlertDialog::create("dialog_title_no_connection_update_paused",
                                                "dialog_description_no_connection_update_paused");
            _networkAlert->show();
        }
        scheduleNotification("dialog_title_no_connection_update_paused",
                             "dialog_description_no_connection_update_paused");
    }
    // Outside the test above, so an idle queue is paused as well and stays so until the network
    // returns.
    downloads->pause();
}

void KRV::onDownloadsComplete()
{
    // Silent when the content came from the stored copy, and on desktops.
    if (_contentFromServer && !Environment::isDesktop())
        scheduleNotification("dialog_title_update_complete", "dialog_description_update_complete");
}

// Does nothing on a platform without notifications. All notices go out under one id, the one that
// onNetworkChange() cancels when the network is back.
void KRV::scheduleNotification(const QString& titleKey, const QString& messageKey)
{
    LocalNotifications* notifications = Runtime::instance()->device().notifications();
    if (!notifications)
        return;
    const QString title = Resource::string(titleKey);
    notifications->schedule({LocalNotificationIds::NO_WIFI, Clock::instance()->now() + 1000, title,
                             Resource::string(messageKey), title});
}
