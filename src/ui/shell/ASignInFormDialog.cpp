/*
 * Runs a sign-in dialog through its screens around one controller request. A subclass calls
 * send(), which shows the waiting screen, connects to the controller and starts the request; the
 * answer disconnects again and leads to the success or error screen. The list of connections
 * doubles as the mark of a request under way, so it must be emptied on every way out: answer,
 * cancel or destruction. What the user typed is kept by field name, apart from the screens, and so
 * outlives a change of screen.
 */
#include "ui/shell/ASignInFormDialog.h"

#include "controllers/AController.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "ui/controls/FormToolTip.h"
#include "ui/shell/LoginDialog.h"
#include "ui/theme/Theme.h"

ASignInFormDialog::ASignInFormDialog(QUrl contentView, AController* controller)
    : ADialog(std::move(contentView))
    , _controller(controller)
{}

ASignInFormDialog::~ASignInFormDialog()
{
    // A request under way ends with the dialog, and reports nothing.
    if (!_connections.isEmpty()) {
        // Disconnected before the cancel, so that a signal the controller emits meanwhile does not
        // reach a dialog in destruction.
        stopListening();
        _controller->cancel();
    }
    if (_formError && _formError->callout())
        _formError->callout()->close(true);
}

bool ASignInFormDialog::isPhone()
{
    return Environment::isPhone();
}

bool ASignInFormDialog::isDesktop()
{
    return Environment::isDesktop();
}

qreal ASignInFormDialog::resultGap() const
{
    return Theme::paddingDialogLess().vgap();
}

qreal ASignInFormDialog::linkGap()
{
    return dip(16);
}

qreal ASignInFormDialog::captionGap()
{
    return dip(16);
}

QString ASignInFormDialog::label(const QString& key)
{
    return LoginDialog::text(key);
}

std::optional<QString> ASignInFormDialog::iconFor(Screen screen) const
{
    switch (screen) {
    case Screen::Form:
        return QString(ICON_LOGIN);
    case Screen::Waiting:
        return std::nullopt;
    case Screen::Success:
        return QString(ICON_SMILEY);
    case Screen::Error:
        return QString(ICON_ALERT);
    }
    return std::nullopt;
}

void ASignInFormDialog::setScreen(Screen screen)
{
    // Set once and not taken back, so a form shown again after waiting or an error no longer
    // counts as the first.
    if (screen != Screen::Form)
        _leftForm = true;
    // Icon and alignment come before the test for an unchanged screen: the dialog starts with Form
    // as its screen, and a subclass's first call with Form must still set both.
    if (const auto icon = iconFor(screen))
        setIcon(*icon);
    setAlignForKeyboard(alignsFor(screen));
    if (_screen == screen)
        return;
    _screen = screen;
    emit screenChanged();
    // Each face comes in as a new content would.
    fadeInContent();
}

void ASignInFormDialog::send(const std::function<void()>& request)
{
    if (_formError && _formError->callout())
        _formError->callout()->close(true);
    setScreen(Screen::Waiting);
    // Connected before the request starts, so that an answer given at once is heard too. A second
    // send() while one is under way keeps the existing connections and is not answered twice.
    if (_connections.isEmpty())
        _connections = {
            connect(_controller, &AController::complete, this,
                    [this] {
                        // The list is emptied before the handler runs; a handler that sends again
                        // then finds it empty and connects anew.
                        stopListening();
                        onComplete();
                    }),
            connect(_controller, &AController::error, this,
                    [this] {
                        stopListening();
                        onError();
                    }),
        };
    request();
}

void ASignInFormDialog::stopListening()
{
    for (const auto& connection : std::exchange(_connections, {}))
        disconnect(connection);
}

void ASignInFormDialog::onComplete()
{
    setScreen(Screen::Success);
}

void ASignInFormDialog::onError()
{
    setScreen(Screen::Error);
}

void ASignInFormDialog::cancel()
{
    if (_screen != Screen::Waiting)
        return;
    // Listening ends first, so an error that the controller might report for the cancelled request
    // cannot replace the form with the error screen.
    stopListening();
    _controller->cancel();
    setScreen(Screen::Form);
}

void ASignInFormDialog::backToForm()
{
    setScreen(Screen::Form);
}

void ASignInFormDialog::toLogin()
{
    close();
    auto* login = new LoginDialog;
    login->showLoginDialog();
}

Callout::Sides ASignInFormDialog::fieldSides()
{
    if (Environment::isPhone())
        return Callout::Side::Above;
    return Callout::Sides(Callout::Side::Right) | Callout::Side::Left;
}

void ASignInFormDialog::refuse(const QString& key, const QString& field, Callout::Sides sides)
{
    if (_formError && _formError->callout())
        _formError->callout()->close(true);
    QQuickItem* origin = content() ? content()->findChild<QQuickItem*>(field) : nullptr;
    // A field name that the view does not know puts the callout at the dialog itself.
    if (!origin)
        origin = this;
    _formError = FormToolTip::create(key, origin);
    if (!_formError)
        return;
    _formError->setText(label(key));
    if (_formError->callout())
        _formError->callout()->setSupportedSides(sides);
}

void ASignInFormDialog::onContentPlaced()
{
    // At once, so that nothing typed while the form fades in is lost.
    if (_screen == Screen::Form && !firstField().isEmpty())
        emit focusWanted(firstField());
}

void ASignInFormDialog::onContentAppeared()
{
    // Again only where the focus went astray meanwhile; a user who moved on keeps the field.
    const QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    if (focused && content() && content()->isAncestorOf(focused))
        return;
    onContentPlaced();
}

void ASignInFormDialog::entered(const QString& field, int keyCode)
{
    Q_UNUSED(field)
    Q_UNUSED(keyCode)
}

void ASignInFormDialog::onBackKeyPress(KeyEvent& event)
{
    event.markHandled();
    event.stop();
}

void ASignInFormDialog::setText(const QString& field, const QString& text)
{
    // An unknown field reads as an empty text, so without the second test a first empty text would
    // be neither stored nor announced.
    if (_texts.value(field) == text && _texts.contains(field))
        return;
    _texts.insert(field, text);
    emit formChanged();
}

void ASignInFormDialog::setChecked(const QString& field, bool checked)
{
    if (_checks.value(field) == checked && _checks.contains(field))
        return;
    _checks.insert(field, checked);
    emit formChanged();
}
