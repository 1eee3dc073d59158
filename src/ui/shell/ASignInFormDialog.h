#pragma once

#include "ui/controls/FormToolTip.h"
#include "ui/dialogs/ADialog.h"
#include "ui/kit/Callout.h"

#include <QPointer>

#include <optional>

class AController;

/// The frame of the sign-in dialogs that send one request: a form, a waiting screen with Cancel, and a
/// success and an error screen, one at a time in the same box. A refused field shows its message in a
/// callout at the field. The Back key is swallowed in every state, and the dialogs end by closing and
/// showing a new login dialog.
class ASignInFormDialog : public ADialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ASignInFormDialog is a base class")
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool isPhone READ isPhone CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    /// The gap between the success and error screens' rows.
    Q_PROPERTY(qreal resultGap READ resultGap CONSTANT)
    /// The gap between the buttons and links below a form.
    Q_PROPERTY(qreal linkGap READ linkGap CONSTANT)
    /// The gap between a form row's caption and its field.
    Q_PROPERTY(qreal captionGap READ captionGap CONSTANT)

public:
    enum class Screen {
        Form,
        Waiting,
        Success,
        Error,
    };
    Q_ENUM(Screen)

    ~ASignInFormDialog() override;

    Screen screen() const { return _screen; }
    static bool isPhone();
    static bool isDesktop();
    qreal resultGap() const;
    static qreal linkGap();
    static qreal captionGap();

    /// The text of a resource key in the language of the sign-in dialogs.
    Q_INVOKABLE static QString label(const QString& key);
    /// The loading indicator's Cancel: the request is dropped and the form shows again.
    Q_INVOKABLE void cancel();
    /// The error screen's button: the form again, as the user left it.
    Q_INVOKABLE void backToForm();
    /// Closes the dialog and shows a new login dialog, which signs the active stored user in as at start.
    Q_INVOKABLE void toLogin();

    /// The form's texts and boxes, by the object names of their controls in the view, as typed.
    Q_INVOKABLE void setText(const QString& field, const QString& text);
    Q_INVOKABLE QString text(const QString& field) const { return _texts.value(field); }
    Q_INVOKABLE void setChecked(const QString& field, bool checked);
    Q_INVOKABLE bool isChecked(const QString& field) const { return _checks.value(field); }
    /// A key that submits that field, by its key code: Return or Enter, the soft keyboard's next key and,
    /// where the platform's own text fields are in use, Tab.
    Q_INVOKABLE virtual void entered(const QString& field, int keyCode);
    /// The form's main button.
    Q_INVOKABLE virtual void submit() = 0;

    /// The message shown last at a refused field, while it shows.
    FormToolTip* formError() const { return _formError; }

signals:
    void screenChanged();
    /// A field is to take the focus, by its object name in the view.
    void focusWanted(const QString& field);
    /// A text or box of the form changed, by the dialog or by the user.
    void formChanged();

protected:
    ASignInFormDialog(QUrl contentView, AController* controller);

    /// Shows the waiting screen and starts the request, listening to its outcome.
    void send(const std::function<void()>& request);
    /// Shows the message of `key` in a callout at the view's item of that object name.
    void refuse(const QString& key, const QString& field, Callout::Sides sides);
    /// Above a field on phones, beside it elsewhere.
    static Callout::Sides fieldSides();

    /// The icon of a screen; none leaves it as it is.
    virtual std::optional<QString> iconFor(Screen screen) const;
    /// Whether the box keeps out of the soft keyboard's way on a screen.
    virtual bool alignsFor(Screen screen) const { return screen == Screen::Form; }
    /// The field that takes the focus whenever the form has faded in; empty for none.
    virtual QString firstField() const = 0;
    /// The request answered: the success screen.
    virtual void onComplete();
    /// The request failed: the error screen.
    virtual void onError();

    /// Shows the screen with its icon and alignment; a subclass calls it with `Screen::Form` once built.
    void setScreen(Screen screen);
    /// Whether the form is showing for the first time.
    bool isFirstForm() const { return !_leftForm; }

    void onContentPlaced() override;
    void onContentAppeared() override;
    void onBackKeyPress(KeyEvent& event) override;

private:
    void stopListening();

    AController* _controller;
    Screen _screen = Screen::Form;
    bool _leftForm = false;
    QList<QMetaObject::Connection> _connections;
    QPointer<FormToolTip> _formError;
    QHash<QString, QString> _texts;
    QHash<QString, bool> _checks;
};
