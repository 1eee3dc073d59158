#pragma once

#include "core/ResetController.h"
#include "platform/Timer.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/kit/Callout.h"
#include "ui/kit/Drawers.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/navigators/ContentNavigator.h"

#include <QPointer>

#include <memory>
#include <optional>

struct InvokeArgs;
class HeaderMenuScreen;
class LoginDialog;
class MainMenuScreen;
class ShellUserInterface;

/// The application root: it finishes the start-up (environment, object store, the edition's assets, the
/// default texts, the theme), shows the login dialog, and after every accepted login lays out the main
/// area for the device class; every reset takes that down again and signs in afresh. Every tap that shows
/// a content outside a list comes here through `delegateContent`, which picks a callout or the main area.
/// It also tells the user how shares and password changes went, asks before the Back key ends the app on
/// Android, follows the network and tells of finished downloads.
///
/// Phones: the phone header docked on top, the main menu as a drawer from the left, the content navigator
/// in the main area. Tablets and desktops: the header menu across the top, the main menu as a column at
/// the left, the content navigator in the rest.
class KRV : public Drawers, public ShellRoot
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool contentReady READ contentReady NOTIFY contentReadyChanged)

public:
    static constexpr auto EVENT_READY = "ready";

    explicit KRV(QQuickItem* parent = nullptr);
    ~KRV() override;

    /// The one root; null before it is made and after it is gone.
    static KRV* instance();

    /// True from the layout built after an accepted login until the next failed login or reset.
    bool contentReady() const { return _contentReady; }
    /// The login dialog shown last, while it is open.
    LoginDialog* loginDialog() const { return _loginDialog; }
    /// The area where the screens show, once a login was accepted.
    QQuickItem* contentArea() const { return content(); }
    /// The alert about downloads paused for want of a network, while it shows.
    AlertDialog* networkAlert() const { return _networkAlert; }

    // ShellRoot
    Callout* delegateContent(const ContentPtr& content, const Delegation& how = {}) override;
    bool closeCallout() override;
    Callout* activeCallout() const override { return _callout; }
    void resetHeaderSelection() override;
    void openMenu() override;
    ContentNavigator* navigator() const override { return _navigator; }
    PhoneHeader* phoneHeader() const override;
    QQuickItem* startScreen() const override { return _startScreen; }
    void createStartScreen() override;
    void removeStartScreen() override;

    /// Opens or runs what an invocation's query names. False while the content is not ready or the PIN
    /// lock asks: nothing is done then, and the caller keeps the arguments.
    bool handleInvokeArgs(const InvokeArgs& args);
    /// Hands the invocation that waits to `handleInvokeArgs`, once the layout stands after a login and
    /// once the PIN lock is answered.
    void handlePendingInvokeArgs();

signals:
    /// The assets are loaded and the first dialog shows.
    void ready();
    void contentReadyChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void onAssetsLoaded();
    void connectViewersToMenuBar();
    void showFirstDialog();
    void onActivated();
    void showLoginDialog(bool forceAutoLogin);
    void onContentComplete();
    void onResetComplete(ResetMode mode);
    void setContentReady(bool ready);
    void clearLayout();
    void buildPhoneLayout();
    void buildTabletLayout();
    void applyMenuWidth();
    void offerUpdate();
    void listenToBackKey(bool listen);
    void listenToNetwork(bool listen);
    void onNetworkChange();
    void onDownloadsComplete();
    void scheduleNotification(const QString& titleKey, const QString& messageKey);
    /// Whether the start-screen data of the last login has tiles.
    static bool startScreenHasTiles();
    void selectInMainMenu(const ContentPtr& content);
    void clearMainMenuSelection();
    /// The screen shown in the main area holds changes that leaving it would lose.
    bool editorHoldsChanges() const;

    std::unique_ptr<ShellUserInterface> _userInterface;
    QPointer<LoginDialog> _loginDialog;
    bool _contentReady = false;
    bool _started = false;
    /// The data of the last accepted login came from the server, not from the stored copy.
    bool _contentFromServer = false;

    QPointer<ContentNavigator> _navigator;
    // The places of the menus and headers in the layout.
    QPointer<HeaderMenuScreen> _headerMenu;
    QPointer<MainMenuScreen> _mainMenu;
    QPointer<PhoneHeader> _phoneHeader;
    QPointer<Callout> _callout;
    QPointer<QQuickItem> _startScreen;
    QPointer<AlertDialog> _networkAlert;
    std::optional<quint64> _backKeyListener;
    QMetaObject::Connection _reachability;
    bool _listensToDownloads = false;
    Timer _menuClose;
};
