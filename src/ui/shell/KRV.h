#pragma once

#include "core/ResetController.h"
#include "ui/kit/Drawers.h"

#include <QPointer>

#include <memory>

class LoginDialog;
class ShellUserInterface;

/// The application root: it finishes the start-up (environment, object store, the edition's assets, the
/// default texts, the theme), shows the login dialog, and after every accepted login lays out the main
/// area for the device class; every reset takes that down again and signs in afresh.
class KRV : public Drawers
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

signals:
    /// The assets are loaded and the first dialog shows.
    void ready();
    void contentReadyChanged();

protected:
    void componentComplete() override;

private:
    void onAssetsLoaded();
    void showFirstDialog();
    void onActivated();
    void showLoginDialog(bool forceAutoLogin);
    void onContentComplete();
    void onResetComplete(ResetMode mode);
    void setContentReady(bool ready);
    void clearLayout();

    std::unique_ptr<ShellUserInterface> _userInterface;
    QPointer<LoginDialog> _loginDialog;
    bool _contentReady = false;
    bool _started = false;
};
