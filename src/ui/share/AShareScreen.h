#pragma once

#include "core/Units.h"
#include "ui/screens/base/AScreen.h"
#include "ui/share/ShareFormRules.h"

#include <QColor>
#include <QPointer>

class RecipientListModel;
Q_MOC_INCLUDE("ui/share/RecipientListModel.h")

/// The base of the three share forms, the side panel, the phone screen and the viewer's callout: it holds
/// what the user typed, the suggestions of remembered recipients that take the form's place while they are
/// shown, and the steps of sending, so that the forms differ only in what they show around the fields and
/// in what they do once a share is on its way. The fields' rules are those of `ShareFormRules`.
///
/// The view hands the form its three text fields with `attachFields`; the form moves the focus among them
/// and points its hints at them.
class AShareScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AShareScreen is a base class")
    Q_PROPERTY(QString recipients READ recipients WRITE setRecipients NOTIFY recipientsChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(bool copySelf READ copySelf WRITE setCopySelf NOTIFY copySelfChanged)
    Q_PROPERTY(bool isRecipientListVisible READ isRecipientListVisible WRITE setIsRecipientListVisible NOTIFY
                   recipientListVisibleChanged)
    Q_PROPERTY(RecipientListModel* suggestions READ suggestions CONSTANT)
    /// While a share request of the form runs, its button takes no touches.
    Q_PROPERTY(bool isSending READ isSending NOTIFY sendingChanged)
    /// The list of the content's attachments, as simple HTML; empty without attachments.
    Q_PROPERTY(QString attachmentText READ attachmentText NOTIFY attachmentTextChanged)
    /// The same as the text control draws it.
    Q_PROPERTY(QString attachmentMarkup READ attachmentMarkup NOTIFY attachmentTextChanged)
    Q_PROPERTY(bool nativeText READ nativeText CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(qreal rowGap READ rowGap CONSTANT)
    Q_PROPERTY(qreal messageHeight READ messageHeight CONSTANT)
    Q_PROPERTY(qreal lockedOpacity READ lockedOpacity CONSTANT)
    Q_PROPERTY(QString recipientsIcon READ recipientsIcon CONSTANT)
    Q_PROPERTY(QString recipientsIconDown READ recipientsIconDown CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)

public:
    /// Between the recipient field and its button, in design pixels.
    static constexpr double ROW_GAP = 8;
    static constexpr double LOCKED_OPACITY = 0.75;
    static constexpr auto INVALID_EMAIL_HINT = "form_error_invalid_email";

    ~AShareScreen() override;

    const QString& recipients() const { return _recipients; }
    void setRecipients(const QString& recipients);
    const QString& subject() const { return _subject; }
    void setSubject(const QString& subject);
    const QString& message() const { return _message; }
    void setMessage(const QString& message);
    bool copySelf() const { return _copySelf; }
    void setCopySelf(bool copySelf);

    bool isRecipientListVisible() const { return _recipientListVisible; }
    /// True shows the suggestions for the typed text in the form's place, unless there are none: then the
    /// form stays and the flag stays false.
    void setIsRecipientListVisible(bool visible);
    RecipientListModel* suggestions() const { return _suggestions; }

    bool isSending() const { return _sending; }
    const QString& attachmentText() const { return _attachmentText; }
    QString attachmentMarkup() const;
    /// The attachment list of a content: a head in the big text's size, then one line per attachment, its
    /// name as plain text; empty for a content without attachments.
    static QString attachmentTextOf(const ContentPtr& content);

    bool nativeText() const;
    qreal paddingTop() const { return _form.padding.top(); }
    qreal paddingBottom() const { return _form.padding.bottom(); }
    qreal paddingLeft() const { return _form.padding.left(); }
    qreal paddingRight() const { return _form.padding.right(); }
    qreal gap() const { return _form.padding.vgap(); }
    qreal rowGap() const { return dip(ROW_GAP); }
    qreal messageHeight() const { return _form.messageHeight; }
    qreal lockedOpacity() const { return LOCKED_OPACITY; }
    QString recipientsIcon() const;
    QString recipientsIconDown() const;
    /// Behind the fields of the side panel and the phone form.
    QColor backgroundColor() const;

    /// The text of a resource key.
    Q_INVOKABLE QString label(const QString& key) const;
    /// The view's fields, for the focus and the hints.
    Q_INVOKABLE void attachFields(QQuickItem* recipientField, QQuickItem* subjectField,
                                  QQuickItem* messageField);
    QQuickItem* recipientField() const { return _recipientField; }
    QQuickItem* subjectField() const { return _subjectField; }
    QQuickItem* messageField() const { return _messageField; }

    /// The view's suggestion list, which gets the desktops' scroll bar; answers the bar, none elsewhere.
    Q_INVOKABLE QQuickItem* attachList(QQuickItem* list);
    /// The share button; a locked button takes no taps.
    Q_INVOKABLE void shareTapped();
    /// The recipients button.
    Q_INVOKABLE void showRecipientList() { setIsRecipientListVisible(true); }
    /// The share button: checks the fields and, when they pass, hands the share on.
    Q_INVOKABLE void submit();
    /// Return in each field: on to the next filled one; in the message field, where the platform's own
    /// editors are in use, the share.
    Q_INVOKABLE void recipientEntered();
    Q_INVOKABLE void subjectEntered();
    Q_INVOKABLE void messageEntered();

signals:
    void recipientsChanged();
    void subjectChanged();
    void messageChanged();
    void copySelfChanged();
    void recipientListVisibleChanged();
    void sendingChanged();
    void attachmentTextChanged();

protected:
    /// What tells the three forms apart in their rules.
    struct Form
    {
        Padding padding;
        qreal messageHeight = 0;
        /// Refuses with the waiting alert while a share request runs.
        bool waitsForRunningRequest = true;
        /// Return in the message field takes the focus away from it before sending.
        bool leavesMessageBeforeSending = true;
    };

    AShareScreen(QUrl viewSource, Form form, QQuickItem* parent);

    /// Fills the form for the content just set.
    virtual void fill() {}
    /// Whether the form can be sent at all, such as for a content that may be shared.
    virtual bool isShareable() const { return true; }
    /// The share is on its way: by default the button stays locked until the request ends.
    virtual void onSent();
    /// The suggestions were shown or hidden.
    virtual void onRecipientListStateChanged() {}

    /// The title of the content as the user reads it; empty without content.
    QString titleText() const;
    /// The resource text `key` with the title in place of "{0}".
    QString titled(const QString& key) const;
    /// The default subject and message for the content, or empty ones without content.
    void fillDefaults();
    void setAttachmentText(const QString& text);
    /// Hides the suggestions with none of them chosen.
    void hideRecipientList();
    void focusField(QQuickItem* field);

    void draw() override;

private:
    void onSuggestionPicked();
    void send();
    void setSending(bool sending);

    Form _form;
    QString _recipients;
    QString _subject;
    QString _message;
    bool _copySelf = true;
    bool _recipientListVisible = false;
    bool _sending = false;
    bool _listening = false;
    QString _attachmentText;
    RecipientListModel* _suggestions;
    QPointer<QQuickItem> _recipientField;
    QPointer<QQuickItem> _subjectField;
    QPointer<QQuickItem> _messageField;
};
