#pragma once

#include "platform/Timer.h"
#include "ui/dialogs/ADialog.h"

/// The sign-in dialog. It signs the active stored user in by itself where that user logs in
/// automatically, or where a fresh login is forced; otherwise it asks for the name and the password, with
/// the keyboard alone if need be. While the library loads it shows the progress, after a failure the
/// error for a while, and once the library is ready it fades out over the layout built beneath it.
class LoginDialog : public ADialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the login dialog")
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(
        bool autoLoginChecked READ autoLoginChecked WRITE setAutoLoginChecked NOTIFY autoLoginCheckedChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(QString errorStyle READ errorStyle CONSTANT)
    /// The links below the form: to the introduction, and to the registration.
    Q_PROPERTY(bool hasAboutLink READ hasAboutLink CONSTANT)
    Q_PROPERTY(bool hasRegistrationLink READ hasRegistrationLink CONSTANT)
    Q_PROPERTY(qreal linkGap READ linkGap CONSTANT)

public:
    enum class Screen {
        Form,
        Loading,
        Error,
    };
    Q_ENUM(Screen)

    /// How long the error shows before the form comes back.
    static constexpr Clock::Duration ERROR_TIME = std::chrono::seconds(5);
    static constexpr Clock::Duration FADE_DELAY = std::chrono::milliseconds(750);
    static constexpr Clock::Duration FADE_TIME = std::chrono::milliseconds(750);
    static constexpr auto DEFAULT_ERROR = "form_error_invalid_login";

    explicit LoginDialog(QQuickItem* parent = nullptr);
    ~LoginDialog() override;

    /// The QML file of the dialog's content.
    static QUrl contentFile();

    /// Shows the dialog, then signs the active stored user in where that user logs in by itself.
    void showLoginDialog();
    /// Shows the dialog and signs in with these credentials, as if typed.
    void showAndLogin(const QString& username, const QString& password);

    /// The active stored user is signed in even without automatic login, asking the server afresh.
    bool forceAutoLogin() const { return _forceAutoLogin; }
    void setForceAutoLogin(bool force) { _forceAutoLogin = force; }

    Screen screen() const { return _screen; }
    const QString& username() const { return _username; }
    void setUsername(const QString& username);
    const QString& password() const { return _password; }
    void setPassword(const QString& password);
    bool autoLoginChecked() const { return _autoLoginChecked; }
    void setAutoLoginChecked(bool checked);
    const QString& errorText() const { return _errorText; }
    bool isOffline() const { return _isOffline; }
    QString errorStyle() const;
    static bool hasAboutLink();
    static bool hasRegistrationLink();
    static qreal linkGap();

    /// The text of a resource key in the language of the sign-in dialogs.
    Q_INVOKABLE QString label(const QString& key) const { return text(key); }
    static QString text(const QString& key);
    /// The login button: an empty field takes the focus, else the typed texts sign in.
    Q_INVOKABLE void submit();
    /// Return in the name field.
    Q_INVOKABLE void usernameEntered();
    /// Return or Tab in the password field; Tab only leaves it.
    Q_INVOKABLE void passwordEntered(bool byTab);
    /// The same from the platform's own editor, which names the key: Tab (9) does not sign in.
    Q_INVOKABLE void passwordEnteredWith(int keyCode);
    /// The loading indicator's Cancel, or Back while loading: closes and logs out.
    Q_INVOKABLE void leave();
    /// The links: each closes this dialog and shows the password reset, the introduction or the
    /// edition's registration.
    Q_INVOKABLE void showLoginForgotten();
    Q_INVOKABLE void showAbout();
    Q_INVOKABLE void showRegistration();

signals:
    void screenChanged();
    void usernameChanged();
    void passwordChanged();
    void autoLoginCheckedChanged();
    void errorTextChanged();
    void isOfflineChanged();
    /// A field is to take the focus: "username" or "password"; empty for none.
    void focusWanted(const QString& field);

protected:
    void onContentAppeared() override;
    void onBackKeyPress(KeyEvent& event) override;

private:
    void autoLogin();
    void login(QString username, const QString& password, bool fromCache);
    void setScreen(Screen screen);
    void listen();
    void onComplete();
    void onError(const std::optional<QString>& message);

    bool _forceAutoLogin = false;
    bool _isAutoLogin = false;
    Screen _screen = Screen::Form;
    QString _username;
    QString _password;
    bool _autoLoginChecked = false;
    QString _errorText;
    bool _isOffline = false;
    bool _listening = false;
    QList<QMetaObject::Connection> _connections;
    Timer _errorTimer;
    Timer _fadeDelay;
    Tween _fade;
};
