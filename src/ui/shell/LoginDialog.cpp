#include "ui/shell/LoginDialog.h"

#include "controllers/ContentController.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Tracker.h"
#include "core/Units.h"
#include "core/User.h"
#include "platform/Trace.h"
#include "ui/controls/CustomNativeTextEditor.h"
#include "ui/shell/DependencyService.h"
#include "ui/shell/LoginForgottenDialog.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/theme/Theme.h"

#include <QEasingCurve>

namespace {

/// Marks the name of a login against the development hosts, at both of its ends.
const QString DEVELOPMENT_MARK = QStringLiteral("\u00a7\u00a7");

std::optional<QString> textOf(const QVariantMap& record, const QString& key)
{
    const QVariant value = record.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

bool flagOf(const QVariantMap& record, const QString& key)
{
    return record.value(key).toBool();
}

} // namespace

QUrl LoginDialog::contentFile()
{
    return moduleFile("Kestrova.Shell", "LoginDialogView.qml");
}

LoginDialog::LoginDialog(QQuickItem* parent)
    : ADialog(contentFile(), parent)
    , _autoLoginChecked(Environment::config().defaultAutoLogin)
{
    setIcon(ICON_LOGIN);
    setAlignForKeyboard(true);
}

LoginDialog::~LoginDialog()
{
    for (const auto& connection : std::as_const(_connections))
        disconnect(connection);
    if (_listening)
        ContentController::instance()->cancel();
}

QString LoginDialog::text(const QString& key)
{
    return Resource::string(key, Environment::overriddenCapabilitiesLanguage());
}

QString LoginDialog::errorStyle() const
{
    return Environment::isPhone() ? Theme::STYLE_DEFAULT_MEDIUM_TEXT : Theme::STYLE_DEFAULT_BIG_TEXT;
}

bool LoginDialog::hasAboutLink()
{
    return Environment::config().useIntro;
}

bool LoginDialog::hasRegistrationLink()
{
    return Environment::config().useRegistration;
}

qreal LoginDialog::linkGap()
{
    return dip(10);
}

void LoginDialog::showLoginForgotten()
{
    close();
    (new LoginForgottenDialog)->show();
}

void LoginDialog::showAbout()
{
    close();
    (new WelcomeDialog)->show();
}

void LoginDialog::showRegistration()
{
    close();
    DependencyService::getRegisterDialog()->show();
}

void LoginDialog::showLoginDialog()
{
    show();
    autoLogin();
}

void LoginDialog::showAndLogin(const QString& username, const QString& password)
{
    show();
    _isAutoLogin = false;
    login(username, password, false);
}

void LoginDialog::autoLogin()
{
    _isAutoLogin = false;
    const auto users = User::loadUsers();
    if (!users)
        return;
    for (const QVariant& entry : *users) {
        const QVariantMap record = entry.toMap();
        if (!flagOf(record, "active"))
            continue;
        const QString name = textOf(record, "username").value_or(QString());
        if (_forceAutoLogin || flagOf(record, "autoLogin")) {
            _isAutoLogin = true;
            login(name, textOf(record, "password").value_or(QString()),
                  !_forceAutoLogin && !flagOf(record, "autoUpdate"));
        } else {
            setUsername(name);
        }
        return;
    }
}

void LoginDialog::login(QString username, const QString& password, bool fromCache)
{
    if (!_isAutoLogin) {
        // Typed credentials of a stored user who does not update by itself take the stored copy.
        if (const auto users = User::loadUsers()) {
            for (const QVariant& entry : *users) {
                const QVariantMap record = entry.toMap();
                if (textOf(record, "username") == username && textOf(record, "password") == password) {
                    fromCache = !flagOf(record, "autoUpdate");
                    break;
                }
            }
        }
    }
    if (username.size() >= 2 * DEVELOPMENT_MARK.size() && username.startsWith(DEVELOPMENT_MARK)
        && username.endsWith(DEVELOPMENT_MARK)) {
        Environment::setEnv(Environment::ENV_DEVELOPMENT);
        username.remove(DEVELOPMENT_MARK.front());
    }

    setAlignForKeyboard(false);
    if (_isOffline) {
        _isOffline = false;
        emit isOfflineChanged();
    }
    _errorTimer.stop();
    setScreen(Screen::Loading);
    listen();
    if (Environment::networkState() < Environment::NETWORK_STATE_WWAN)
        fromCache = true;
    ContentController::instance()->login(username, password, fromCache);
}

void LoginDialog::listen()
{
    if (_listening)
        return;
    _listening = true;
    ContentController* controller = ContentController::instance();
    _connections = {
        connect(controller, &ContentController::complete, this, &LoginDialog::onComplete),
        connect(controller, &ContentController::error, this, &LoginDialog::onError),
        connect(controller, &ContentController::offline, this,
                [this] {
                    _isOffline = true;
                    emit isOfflineChanged();
                }),
        connect(controller, &ContentController::userInitialized, this, [this] { setIcon(ICON_AVATAR); }),
    };
}

void LoginDialog::submit()
{
    if (_username.isEmpty()) {
        emit focusWanted("username");
        return;
    }
    if (_password.isEmpty()) {
        emit focusWanted("password");
        return;
    }
    _isAutoLogin = false;
    login(_username, _password, false);
}

void LoginDialog::usernameEntered()
{
    emit focusWanted("password");
}

void LoginDialog::passwordEntered(bool byTab)
{
    emit focusWanted({});
    if (!byTab)
        submit();
}

void LoginDialog::passwordEnteredWith(int keyCode)
{
    passwordEntered(keyCode == CustomNativeTextEditor::KEY_CODE_TAB);
}

void LoginDialog::leave()
{
    // The reset that the logout starts makes the root show a new login dialog.
    close();
    User::logout();
}

void LoginDialog::onComplete()
{
    if (!_isAutoLogin) {
        if (User* user = User::activeUser(); user && user->autoLogin != _autoLoginChecked) {
            user->autoLogin = _autoLoginChecked;
            User::save(*user);
        }
    }
    _fadeDelay.start(FADE_DELAY, [this] {
        _fade.start(
            FADE_TIME, QEasingCurve::Linear, [this](double progress) { setOpacity(1 - progress); },
            [this] {
                if (const User* user = User::activeUser())
                    Tracker::track(Tracker::Event::Login, user->username.value_or(QString()));
                close();
            });
    });
}

void LoginDialog::onError(const std::optional<QString>& message)
{
    setIcon(ICON_LOGIN);
    setPassword({});
    setAlignForKeyboard(false);
    QString shown;
    if (message && !message->isEmpty()
        && Resource::find(*message, Resource::Type::String, Environment::overriddenCapabilitiesLanguage()))
        shown = text(*message);
    _errorText = shown.isEmpty() ? text(DEFAULT_ERROR) : shown;
    emit errorTextChanged();
    setScreen(Screen::Error);
    _errorTimer.start(ERROR_TIME, [this] {
        setAlignForKeyboard(true);
        setScreen(Screen::Form);
        emit focusWanted("username");
    });
}

void LoginDialog::onContentAppeared()
{
    if (_screen == Screen::Form)
        emit focusWanted("username");
}

void LoginDialog::onBackKeyPress(KeyEvent& event)
{
    // Back leaves only a running login; otherwise it goes on to the screens and the platform. Escape on a
    // keyboard never drops a sign-in under way.
    if (_screen != Screen::Loading || event.key() != Qt::Key_Back)
        return;
    event.markHandled();
    leave();
}

void LoginDialog::setScreen(Screen screen)
{
    if (_screen == screen)
        return;
    _screen = screen;
    emit screenChanged();
    // Each face comes in as a new content would.
    fadeInContent();
}

void LoginDialog::setUsername(const QString& username)
{
    if (_username == username)
        return;
    _username = username;
    emit usernameChanged();
}

void LoginDialog::setPassword(const QString& password)
{
    if (_password == password)
        return;
    _password = password;
    emit passwordChanged();
}

void LoginDialog::setAutoLoginChecked(bool checked)
{
    if (_autoLoginChecked == checked)
        return;
    _autoLoginChecked = checked;
    emit autoLoginCheckedChanged();
}
