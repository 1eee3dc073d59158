/*
 * Keeps the typed fields of a share form and takes them from input to a sent request. The
 * recipient list comes and goes through one visibility flag, and a picked row is merged into the
 * recipients text. A share runs from submit, which checks the fields and moves the focus to the
 * failing one, through send to the virtual onSent, where a subclass decides what follows. When the
 * data is invalid, draw calls the virtual fill, where a subclass loads the texts for its content.
 */
#include "ui/share/AShareScreen.h"

#include "controllers/ShareController.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/UserInterface.h"
#include "ui/controls/FormToolTip.h"
#include "ui/controls/RichText.h"
#include "ui/share/RecipientListModel.h"
#include "ui/share/ShareScreenHelper.h"
#include "ui/theme/DesktopScrollBar.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

AShareScreen::AShareScreen(QUrl viewSource, Form form, QQuickItem* parent)
    : AScreen(std::move(viewSource), parent)
    , _form(form)
    , _suggestions(new RecipientListModel(this))
{
    // A pick may arrive through either signal, so choosing the row that is already selected counts
    // as well.
    connect(_suggestions, &ItemListModel::selectionChanged, this, &AShareScreen::onSuggestionPicked);
    connect(_suggestions, &ItemListModel::reselected, this, &AShareScreen::onSuggestionPicked);
}

AShareScreen::~AShareScreen()
{
    // Ends the connections made in onSent while the form's members still exist, since their
    // lambdas write to _sending.
    disconnect(ShareController::instance(), nullptr, this, nullptr);
}

void AShareScreen::setRecipients(const QString& recipients)
{
    // Equal text returns without a signal, which also ends the round trip when a view writes back
    // the value it was just told.
    if (_recipients == recipients)
        return;
    _recipients = recipients;
    emit recipientsChanged();
}

void AShareScreen::setSubject(const QString& subject)
{
    if (_subject == subject)
        return;
    _subject = subject;
    emit subjectChanged();
}

void AShareScreen::setMessage(const QString& message)
{
    if (_message == message)
        return;
    _message = message;
    emit messageChanged();
}

void AShareScreen::setCopySelf(bool copySelf)
{
    if (_copySelf == copySelf)
        return;
    _copySelf = copySelf;
    emit copySelfChanged();
}

void AShareScreen::setIsRecipientListVisible(bool visible)
{
    // Asking for the state already held does nothing, so a second request to show the list does
    // not rebuild it.
    if (visible == _recipientListVisible)
        return;
    if (visible) {
        const QStringList offered = ShareScreenHelper::createRecipientListData(_recipients);
        _suggestions->setItems(offered);
        // With nothing to offer, the form stays.
        if (offered.isEmpty()) {
            // The hook runs although the flag stayed false, so an override must read
            // isRecipientListVisible and not take the call itself as a sign that the list is
            // shown.
            onRecipientListStateChanged();
            return;
        }
    }
    _recipientListVisible = visible;
    emit recipientListVisibleChanged();
    onRecipientListStateChanged();
}

void AShareScreen::hideRecipientList()
{
    // Clearing the selection may signal a change and so enter onSuggestionPicked again; that call
    // sees row -1 and returns, which keeps the two methods from looping.
    _suggestions->setSelectedIndex(-1);
    setIsRecipientListVisible(false);
}

void AShareScreen::onSuggestionPicked()
{
    const int row = _suggestions->selectedIndex();
    if (row < 0 || row >= _suggestions->count())
        return;
    const QString picked = _suggestions->at(row).toLower();
    setRecipients(ShareScreenHelper::addRecipient(_recipients, picked));
    hideRecipientList();
}

QString AShareScreen::attachmentMarkup() const
{
    return RichText::translateMarkup(_attachmentText);
}

QString AShareScreen::attachmentTextOf(const ContentPtr& content)
{
    if (!content || !content->attachment || content->attachment->isEmpty())
        return {};
    const std::optional<TextFormat> big = Theme::defaultBigTextFormat();
    // The head is followed by an empty line, then one line per attachment: two files give two
    // lines, each starting with a greater-than sign. Without a big text format the size is written
    // as 0.
    QString html = QString("<font size=\"%1\">%2</font><br/><br/>")
                       .arg(big ? big->size : 0)
                       .arg(Resource::string("included_attachments"));
    // Names are the files' own, not markup: "R&D <2027>.pdf" reads as it is.
    for (const QVariant& entry : *content->attachment)
        html += "&gt; " + entry.toString().toHtmlEscaped() + "<br/>";
    return html;
}

void AShareScreen::setAttachmentText(const QString& text)
{
    if (_attachmentText == text)
        return;
    _attachmentText = text;
    emit attachmentTextChanged();
}

bool AShareScreen::nativeText() const
{
    return Environment::usesNativeText();
}

QString AShareScreen::recipientsIcon() const
{
    return ThemeImages::address("share_recipients_icon_up");
}

QString AShareScreen::recipientsIconDown() const
{
    return ThemeImages::address("share_recipients_icon_down");
}

QColor AShareScreen::backgroundColor() const
{
    return QColor::fromRgb(Resource::color("share_background"));
}

QQuickItem* AShareScreen::attachList(QQuickItem* list)
{
    return DesktopScrollBar::addVerticalScrollbars(list);
}

void AShareScreen::shareTapped()
{
    // submit does not look at _sending itself, so a caller that needs the lock must come through
    // here.
    if (!_sending)
        submit();
}

QString AShareScreen::label(const QString& key) const
{
    return Resource::string(key);
}

void AShareScreen::attachFields(QQuickItem* recipientField, QQuickItem* subjectField,
                                QQuickItem* messageField)
{
    _recipientField = recipientField;
    _subjectField = subjectField;
    _messageField = messageField;
}

void AShareScreen::focusField(QQuickItem* field)
{
    // The field is null until the view attaches it, and again once its item is destroyed, because
    // the members are weak pointers.
    if (field && field->isVisible())
        field->forceActiveFocus(Qt::OtherFocusReason);
}

QString AShareScreen::titleText() const
{
    const ContentPtr& shown = content();
    return shown ? shown->displayedTitle() : QString();
}

QString AShareScreen::titled(const QString& key) const
{
    // A text "See {0}" with the title "Atlas" becomes "See Atlas".
    return Resource::string(key).replace("{0}", titleText());
}

void AShareScreen::fillDefaults()
{
    // Without content both texts are emptied, so those of an earlier content do not linger.
    setSubject(content() ? titled("share_default_title") : QString());
    setMessage(content() ? titled("share_default_message") : QString());
}

void AShareScreen::draw()
{
    if (isDataInvalid())
        fill();
}

void AShareScreen::recipientEntered()
{
    if (!_recipients.isEmpty())
        focusField(_subjectField);
}

void AShareScreen::subjectEntered()
{
    if (!_subject.isEmpty())
        focusField(_messageField);
}

void AShareScreen::messageEntered()
{
    if (!nativeText())
        return;
    // The focus goes to the form itself before submit reads the fields; a check that fails there
    // can move it back to one of them.
    if (_form.leavesMessageBeforeSending && _messageField && _messageField->hasActiveFocus())
        forceActiveFocus(Qt::OtherFocusReason);
    submit();
}

void AShareScreen::submit()
{
    if (!isShareable() || !content())
        return;
    const ShareFormRules::Fields fields{_recipients, _subject, _message, _copySelf};
    // The check answers with a single outcome, so one attempt points at one problem. Here Sent
    // means only that the fields passed; the request leaves in send.
    switch (ShareFormRules::check(fields, _form.waitsForRunningRequest)) {
    case ShareFormRules::Outcome::RecipientMissing:
        focusField(_recipientField);
        break;
    case ShareFormRules::Outcome::RecipientInvalid:
        FormToolTip::create(INVALID_EMAIL_HINT, _recipientField);
        focusField(_recipientField);
        break;
    case ShareFormRules::Outcome::MessageMissing:
        focusField(_messageField);
        break;
    case ShareFormRules::Outcome::RequestRunning: {
        UserMessage waiting;
        waiting.titleKey = "dialog_title_share_waiting";
        waiting.descriptionKey = "dialog_description_share_waiting";
        UserInterface::instance().showAlert(waiting);
        break;
    }
    case ShareFormRules::Outcome::Sent:
        send();
        break;
    }
}

void AShareScreen::send()
{
    // The checks passed a moment ago; the request goes out with what the user typed.
    const ShareFormRules::Fields fields{_recipients, _subject, _message, _copySelf};
    // The form may be destroyed during the call below, so the weak pointer is tested before onSent
    // runs on it. A refused request skips onSent and leaves the button free.
    const QPointer<AShareScreen> self = this;
    if (ShareFormRules::send(fields, content(), false) == ShareFormRules::Outcome::Sent && self)
        onSent();
}

void AShareScreen::onSent()
{
    setSending(true);
    // One pair of connections serves the form for the rest of its life; without this return each
    // further share would add another. The lock is set above it, so later shares lock the button
    // too.
    if (_listening)
        return;
    // From the first share on, every outcome of a share request frees the button.
    _listening = true;
    connect(ShareController::instance(), &AController::complete, this, [this] { setSending(false); });
    connect(ShareController::instance(), &AController::error, this, [this] { setSending(false); });
}

void AShareScreen::setSending(bool sending)
{
    if (_sending == sending)
        return;
    _sending = sending;
    emit sendingChanged();
}
