/*
 * Joins a list that shows the users store with a copy of the active user's settings that the view
 * binds to. The constructor fills the copy; the handlers update it and, once a value is complete,
 * the stored user. Work that may outlive the screen, such as switching or removing a user, carries
 * the user's name instead of a pointer, runs with ResetController as its context, and finds the
 * record again through storedUser(). The setting handlers share the timer of the PIN field's
 * focus, and each stops it first.
 */
#include "ui/screens/others/UserListScreen.h"

#include "core/Config.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "core/User.h"
#include "ui/dialogs/ADialog.h"
#include "ui/dialogs/PromptDialog.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/others/PhoneHeaderMode.h"
#include "ui/screens/others/UserListModel.h"
#include "ui/theme/DesktopScrollBar.h"
#include "ui/theme/Theme.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace {

/// The stored user of that name, as the users store holds it.
std::shared_ptr<User> storedUser(const QString& username)
{
    // The caller gets a share of the record, which keeps it alive while the store changes its
    // list.
    for (const std::shared_ptr<User>& user : User::users())
        if (user->username == username)
            return user;
    return nullptr;
}

} // namespace

UserListScreen::UserListScreen(QQuickItem* parent)
    : AListScreen(ViewItem::moduleFile("Kestrova.Screens.Others", "UserListScreenView.qml"), parent)
{
    setObjectName(ID);
    // The settings as they stand when the screen is made; every change is written back at once.
    if (const User* user = User::activeUser()) {
        _autoLogin = user->autoLogin;
        _autoUpdate = user->autoUpdate;
        _pinText = user->pin.value_or(QString());
        // The lock is derived from the PIN alone: a stored PIN that isn't empty means that it is
        // on.
        _pinLock = !_pinText.isEmpty();
    }
    _pinGroupOpacity = _pinLock ? 1 : DIMMED;
}

UserListScreen::~UserListScreen()
{
    // The timer's action emits a signal of this screen, so it must not fire once destruction has
    // begun.
    _pinLockSwitchTimeout.stop();
}

bool UserListScreen::autoUpdateShown()
{
    return Environment::config().useOfflineMode;
}

bool UserListScreen::deleteAccountShown()
{
    return Environment::config().useAccountDeletion;
}

bool UserListScreen::pinDigitsOnly()
{
    return Environment::isIos();
}

bool UserListScreen::pinNumberKeyboard()
{
    return Environment::usesNativeText();
}

qreal UserListScreen::paddingTop() const
{
    return Theme::paddingCallout().top();
}

qreal UserListScreen::paddingBottom() const
{
    return Theme::paddingCallout().bottom();
}

qreal UserListScreen::paddingLeft() const
{
    return Theme::paddingCallout().left();
}

qreal UserListScreen::paddingRight() const
{
    return Theme::paddingCallout().right();
}

qreal UserListScreen::gap() const
{
    return Theme::paddingCallout().vgap();
}

qreal UserListScreen::pinInputWidth()
{
    return dip(PIN_INPUT_WIDTH);
}

QString UserListScreen::text(const QString& key)
{
    return Resource::string(key);
}

void UserListScreen::onReachedStage()
{
    AListScreen::onReachedStage();
    DesktopScrollBar::addVerticalScrollbars(list());
    // The list is as tall as its rows on a full screen too.
    if (list() && list()->metaObject()->indexOfProperty("contentHeight") >= 0)
        connect(list(), SIGNAL(contentHeightChanged()), this, SLOT(onRowsHeightChanged()));
    if (view())
        connect(view(), &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
    if (Environment::isPhone())
        showPhoneMenuButton();
}

QQmlComponent* UserListScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    // ListView.view is null for an item outside a list, hence the fallback to a width of 0.
    component->setData("import QtQuick\nimport Kestrova.Screens.Others\n"
                       "UserListRenderer { width: ListView.view ? ListView.view.width : 0 }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* UserListScreen::createDataProvider()
{
    auto* model = new UserListModel;
    // The renderer knows its model but not the screen, so a tap on a remove button reaches
    // onRemoveUser() by way of the model's signal.
    connect(model, &UserListModel::removeUser, this, &UserListScreen::onRemoveUser);
    return model;
}

UserListModel* UserListScreen::rows() const
{
    return qobject_cast<UserListModel*>(dataProvider());
}

void UserListScreen::dataProviderCreated()
{
    UserListModel* model = rows();
    const User* active = User::activeUser();
    if (!model)
        return;
    _selecting = true;
    // The flag around this call makes onChange() return at once. Without an active user, or with
    // one whose name no row has, the index is −1 and no row is checked.
    model->setSelectedIndex(active ? model->rowOf(active->username.value_or(QString())) : -1);
    _selecting = false;
}

void UserListScreen::commitLayout()
{
    if (!list())
        return;
    const double natural = list()->property("contentHeight").toDouble();
    // The list is as tall as its rows up to a limit. On a phone where dip(256) is 256, rows of 120
    // in total give a list of 120, and rows of 400 give 256, with the rest reached by scrolling.
    const double most = Environment::isPhone() ? dip(PHONE_LIST_HEIGHT) : dip(MAXIMUM_CALLOUT_LIST_HEIGHT);
    const double height = std::min(natural, most);
    list()->setWidth(width());
    list()->setHeight(height);
    // The relative comparison of qFuzzyCompare() breaks down near 0, where _listHeight starts, so
    // both sides are raised by 1.
    if (!qFuzzyCompare(_listHeight + 1, height + 1)) {
        _listHeight = height;
        emit layoutChanged();
    }
    // The settings stand below the list; the view measures them.
    if (view())
        setImplicitHeight(view()->implicitHeight());
}

// Connected by name through SLOT(), so it has to stay a declared slot with exactly this name; a
// mismatch would show only at run time.
void UserListScreen::onRowsHeightChanged()
{
    invalidateSize();
}

void UserListScreen::onChange()
{
    UserListModel* model = rows();
    if (_selecting || !model)
        return;
    const User* chosen = model->userAt(model->selectedIndex());
    const User* active = User::activeUser();
    // An index of −1 gives a null user, so a cleared selection ends here just like a tap on the
    // active user's row.
    if (!chosen || chosen == active)
        return;
    const QString name = chosen->username.value_or(QString());
    // No further row can be tapped between this tap and the deferred switch.
    list()->setEnabled(false);
    close();
    // The switch resets the app, which takes the screen and the row that was tapped down: not during
    // the tap.
    Clock::instance()->callLater(0ms, ResetController::instance(), [name] {
        if (const std::shared_ptr<User> user = storedUser(name))
            User::switchUser(*user);
    });
}

void UserListScreen::onRemoveUser(int row)
{
    const UserListModel* model = rows();
    const User* user = model ? model->userAt(row) : nullptr;
    if (!user || user == User::activeUser())
        return;
    const QString name = user->username.value_or(QString());
    PromptDialog* prompt = PromptDialog::create("dialog_title_verify_delete_user");
    // The name is the user's own text, never markup.
    prompt->setDescription(Resource::string("dialog_description_verify_delete_user").replace("{0}", name),
                           Qt::PlainText);
    prompt->setIsPassword(true);
    prompt->setIcon(ADialog::ICON_ALERT);
    // What has to be typed is the password of the user on the row, not that of the signed-in one.
    prompt->setMatch(user->password.value_or(QString()));
    // A guarded pointer, because the model may be destroyed before the prompt is answered; it then
    // reads as null and the store is used directly.
    const QPointer<UserListModel> shown = rows();
    connect(prompt, &PromptDialog::ok, ResetController::instance(), [shown, name] {
        // In a callout the list is gone by now; as a full screen its row goes with the user.
        if (shown && shown->rowOf(name) >= 0) {
            // The row is looked up again by name, since the number passed in may no longer fit
            // after the time the prompt was open.
            shown->removeUserAt(shown->rowOf(name));
        } else if (const std::shared_ptr<User> stored = storedUser(name)) {
            User::removeUser(*stored);
        }
    });
    close();
    prompt->show();
}

void UserListScreen::onAutoLoginSwitchChange(bool on)
{
    // Every switch cancels the PIN field's pending focus, which would else take a later click's place.
    _pinLockSwitchTimeout.stop();
    User* user = User::activeUser();
    if (!user)
        return;
    _autoLogin = on;
    user->autoLogin = on;
    emit settingsChanged();
    User::save(*user);
}

void UserListScreen::onAutoUpdateSwitchChange(bool on)
{
    _pinLockSwitchTimeout.stop();
    User* user = User::activeUser();
    if (!user)
        return;
    _autoUpdate = on;
    user->autoUpdate = on;
    emit settingsChanged();
    User::save(*user);
}

void UserListScreen::onPinLockSwitchChange(bool on)
{
    _pinLockSwitchTimeout.stop();
    // A fade still running from an earlier switch-on would go on overwriting the opacity set
    // below.
    _pinGroupFade.stop();
    _pinLock = on;
    if (on) {
        // No PIN is stored until four characters are typed.
        setPinGroupOpacity(DIMMED);
        // The opacity climbs evenly from 0.35 to 1: at half the time it is 0.35 + 0.65 × 0.5 =
        // 0.675.
        _pinGroupFade.start(PIN_GROUP_FADE, QEasingCurve::Linear, [this](double progress) {
            setPinGroupOpacity(DIMMED + (1 - DIMMED) * progress);
        });
        _pinLockSwitchTimeout.start(PIN_FOCUS_DELAY, [this] { emit pinFocusWanted(); });
        emit settingsChanged();
        return;
    }
    setPinGroupOpacity(DIMMED);
    // The field is emptied even without an active user; only the stored PIN needs one.
    _pinText.clear();
    emit settingsChanged();
    if (User* user = User::activeUser()) {
        user->pin.reset();
        User::save(*user);
    }
}

void UserListScreen::onPinInputChange(const QString& text)
{
    _pinLockSwitchTimeout.stop();
    _pinText = text;
    emit settingsChanged();
    User* user = User::activeUser();
    // "12" is held for the field but not stored, while "1234" is. Deleting back to "123" leaves
    // "1234" stored until the field loses the focus and the lock is turned off.
    if (!user || !_pinLock || text.size() != PIN_LENGTH)
        return;
    user->pin = text;
    User::save(*user);
}

void UserListScreen::onPinInputFocusOut()
{
    _pinLockSwitchTimeout.stop();
    if (!_pinLock || _pinText.size() == PIN_LENGTH)
        return;
    // A PIN left short turns the lock off, also when the screen has closed in the meantime.
    const QPointer<UserListScreen> self = this;
    // The name is taken now, because another user may be active once the delay is over.
    const QString name = User::activeUser() ? User::activeUser()->username.value_or(QString()) : QString();
    Clock::instance()->callLater(PIN_LOCK_OFF_DELAY, ResetController::instance(), [self, name] {
        // While the screen lives, the switch's own handler does the whole job. The lock is asked
        // again, as it may have been turned off during the delay.
        if (self) {
            if (self->_pinLock)
                self->onPinLockSwitchChange(false);
            return;
        }
        // With the screen gone there is no copy left to update, only the record, if the store
        // still has it.
        if (const std::shared_ptr<User> user = storedUser(name)) {
            user->pin.reset();
            User::save(*user);
        }
    });
}

void UserListScreen::setPinGroupOpacity(qreal opacity)
{
    // Opacities run from DIMMED to 1, never near 0, so the comparison needs no shift as in
    // commitLayout().
    if (qFuzzyCompare(_pinGroupOpacity, opacity))
        return;
    _pinGroupOpacity = opacity;
    emit pinGroupOpacityChanged();
}

void UserListScreen::onChangePasswordButtonTriggered()
{
    ShellRoot* root = ShellRoot::instance();
    if (!root)
        return;
    Delegation how;
    // The form follows this screen: from a callout it opens in a callout, otherwise without one
    // and with a null target.
    how.useCallout = isInCallout();
    // The form opens in a new callout where this one points.
    how.calloutTarget = callout() ? callout()->origin() : nullptr;
    root->delegateContent(Content::createAction(Action::CHANGE_PASSSWORD, "callout_header_change_password"),
                          how);
}

void UserListScreen::onDeleteAccountButtonTriggered()
{
    // The action is handled by a static call that needs nothing from this screen, so it can follow
    // close().
    close();
    Action::handleAction(Action::DELETE_ACCOUNT);
}

void UserListScreen::onLogoutButtonTriggered()
{
    close();
    Action::handleAction(Action::LOGOUT);
}
