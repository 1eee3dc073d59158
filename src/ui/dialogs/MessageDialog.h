#pragma once

#include "ui/controls/RichText.h"
#include "ui/dialogs/ADialog.h"

/// What the alert, the confirmation and the prompt share: a title, a description and the labels of their
/// buttons. The texts are shown as given, marked up where they look like markup; a text that must never
/// be read as markup, such as one with a user's input in it, is set with `Qt::PlainText`.
class MessageDialog : public ADialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MessageDialog is a base class")
    Q_PROPERTY(QString titleText READ titleText NOTIFY titleChanged)
    Q_PROPERTY(bool titleIsMarkup READ titleIsMarkup NOTIFY titleChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY descriptionChanged)
    Q_PROPERTY(bool descriptionIsMarkup READ descriptionIsMarkup NOTIFY descriptionChanged)
    Q_PROPERTY(QString okButtonLabel READ okButtonLabel WRITE setOkButtonLabel NOTIFY okButtonLabelChanged)
    Q_PROPERTY(QString cancelButtonLabel READ cancelButtonLabel WRITE setCancelButtonLabel NOTIFY
                   cancelButtonLabelChanged)

public:
    static constexpr auto OK_LABEL = "dialog_button_ok";
    static constexpr auto CANCEL_LABEL = "dialog_button_cancel";

    /// The text of a resource key in the current language; the key itself when it has no text, and no
    /// text for an empty key.
    static QString resolve(const QString& key);

    /// Empty shows nothing.
    const QString& title() const { return _title; }
    void setTitle(const QString& title, Qt::TextFormat format = Qt::AutoText);
    const QString& description() const { return _description; }
    void setDescription(const QString& description, Qt::TextFormat format = Qt::AutoText);
    const QString& okButtonLabel() const { return _okButtonLabel; }
    void setOkButtonLabel(const QString& label);
    const QString& cancelButtonLabel() const { return _cancelButtonLabel; }
    void setCancelButtonLabel(const QString& label);

    const QString& titleText() const { return _titleShown.text; }
    bool titleIsMarkup() const { return _titleShown.isMarkup; }
    const QString& descriptionText() const { return _descriptionShown.text; }
    bool descriptionIsMarkup() const { return _descriptionShown.isMarkup; }

signals:
    void titleChanged();
    void descriptionChanged();
    void okButtonLabelChanged();
    void cancelButtonLabelChanged();

protected:
    MessageDialog(QUrl contentView, QQuickItem* parent);

    /// Once per dialog: a dialog answers once, then closes.
    bool answerOnce() { return !std::exchange(_answered, true); }

private:
    QString _title;
    RichText _titleShown;
    QString _description;
    RichText _descriptionShown;
    QString _okButtonLabel;
    QString _cancelButtonLabel;
    bool _answered = false;
};
