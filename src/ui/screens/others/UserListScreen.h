#pragma once

#include "platform/Timer.h"
#include "ui/kit/Tween.h"
#include "ui/screens/base/AListScreen.h"

#include <QPointer>

class UserListModel;

/// The screen of the action "user": the users stored on the device, the signed-in one checked, and below
/// them that user's account settings: automatic login, automatic update where the edition works offline,
/// the PIN lock with its four-character PIN, and the buttons that change the password, delete the account
/// where the edition allows it, and log out. A tap on another user switches to that user; another user's
/// remove button removes that user once the user's password is typed. Every change of a setting is
/// stored at once.
class UserListScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoLogin READ autoLogin NOTIFY settingsChanged)
    Q_PROPERTY(bool autoUpdate READ autoUpdate NOTIFY settingsChanged)
    Q_PROPERTY(bool pinLock READ pinLock NOTIFY settingsChanged)
    /// What the PIN field holds.
    Q_PROPERTY(QString pinText READ pinText NOTIFY settingsChanged)
    Q_PROPERTY(qreal pinGroupOpacity READ pinGroupOpacity NOTIFY pinGroupOpacityChanged)
    Q_PROPERTY(bool autoUpdateShown READ autoUpdateShown CONSTANT)
    Q_PROPERTY(bool deleteAccountShown READ deleteAccountShown CONSTANT)
    /// The PIN field takes digits alone, and asks for the number keyboard.
    Q_PROPERTY(bool pinDigitsOnly READ pinDigitsOnly CONSTANT)
    Q_PROPERTY(bool pinNumberKeyboard READ pinNumberKeyboard CONSTANT)
    Q_PROPERTY(qreal listHeight READ listHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(qreal pinInputWidth READ pinInputWidth CONSTANT)

public:
    static constexpr auto ID = "userListScreen";
    static constexpr int PIN_LENGTH = 4;
    static constexpr auto PIN_CHARACTERS = "0123456789";
    /// The opacity of a switch that is off, and of the PIN group while the lock is off.
    static constexpr double DIMMED = 0.35;
    /// In design pixels.
    static constexpr double PHONE_LIST_HEIGHT = 256;
    static constexpr double PIN_INPUT_WIDTH = 192;
    static constexpr Clock::Duration PIN_FOCUS_DELAY = 250ms;
    static constexpr Clock::Duration PIN_LOCK_OFF_DELAY = 250ms;
    static constexpr Clock::Duration PIN_GROUP_FADE = 500ms;

    explicit UserListScreen(QQuickItem* parent = nullptr);
    ~UserListScreen() override;

    bool autoLogin() const { return _autoLogin; }
    bool autoUpdate() const { return _autoUpdate; }
    bool pinLock() const { return _pinLock; }
    const QString& pinText() const { return _pinText; }
    qreal pinGroupOpacity() const { return _pinGroupOpacity; }
    static bool autoUpdateShown();
    static bool deleteAccountShown();
    static bool pinDigitsOnly();
    static bool pinNumberKeyboard();
    qreal listHeight() const { return _listHeight; }
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;
    static qreal pinInputWidth();

    /// The text of a resource key, for the view's labels.
    Q_INVOKABLE static QString text(const QString& key);

    Q_INVOKABLE void onAutoLoginSwitchChange(bool on);
    Q_INVOKABLE void onAutoUpdateSwitchChange(bool on);
    Q_INVOKABLE void onPinLockSwitchChange(bool on);
    /// The PIN field's text was edited.
    Q_INVOKABLE void onPinInputChange(const QString& text);
    Q_INVOKABLE void onPinInputFocusOut();
    Q_INVOKABLE void onChangePasswordButtonTriggered();
    Q_INVOKABLE void onDeleteAccountButtonTriggered();
    Q_INVOKABLE void onLogoutButtonTriggered();

signals:
    void settingsChanged();
    void pinGroupOpacityChanged();
    void layoutChanged();
    /// The PIN field is to take the focus.
    void pinFocusWanted();

protected:
    void onReachedStage() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void dataProviderCreated() override;
    void commitLayout() override;
    void onChange() override;

private slots:
    void onRowsHeightChanged();

private:
    void onRemoveUser(int row);
    void setPinGroupOpacity(qreal opacity);
    UserListModel* rows() const;

    bool _autoLogin = false;
    bool _autoUpdate = false;
    bool _pinLock = false;
    QString _pinText;
    qreal _pinGroupOpacity = DIMMED;
    qreal _listHeight = 0;
    /// The selection that the screen makes itself, which switches no user.
    bool _selecting = false;
    Timer _pinLockSwitchTimeout;
    Tween _pinGroupFade;
};
