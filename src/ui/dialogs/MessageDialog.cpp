/*
 * Keeps the texts and button labels that the message dialogs share. A setter compares first, then
 * stores, invalidates the size or the styles, and emits its change signal last, so that a listener
 * reads the new value. Title and description are held twice: as given, and as the `RichText` to
 * show.
 */
#include "ui/dialogs/MessageDialog.h"

#include "core/Resource.h"

namespace {

RichText shown(const QString& text, Qt::TextFormat format)
{
    return format == Qt::PlainText ? RichText::plain(text) : RichText::fromText(text);
}

} // namespace

MessageDialog::MessageDialog(QUrl contentView, QQuickItem* parent)
    : ADialog(std::move(contentView), parent)
    , _okButtonLabel(resolve(OK_LABEL))
    , _cancelButtonLabel(resolve(CANCEL_LABEL))
{
    setBackgroundAlpha(0.8);
}

QString MessageDialog::resolve(const QString& key)
{
    return key.isEmpty() ? QString() : Resource::string(key);
}

void MessageDialog::setTitle(const QString& title, Qt::TextFormat format)
{
    const RichText text = shown(title, format);
    // Both forms are compared, because the same string set again with another format can have to
    // be shown differently.
    if (_title == title && _titleShown == text)
        return;
    _title = title;
    _titleShown = text;
    invalidateSize();
    emit titleChanged();
}

void MessageDialog::setDescription(const QString& description, Qt::TextFormat format)
{
    const RichText text = shown(description, format);
    if (_description == description && _descriptionShown == text)
        return;
    _description = description;
    _descriptionShown = text;
    invalidateSize();
    emit descriptionChanged();
}

void MessageDialog::setOkButtonLabel(const QString& label)
{
    if (_okButtonLabel == label)
        return;
    _okButtonLabel = label;
    invalidateStyles();
    emit okButtonLabelChanged();
}

void MessageDialog::setCancelButtonLabel(const QString& label)
{
    if (_cancelButtonLabel == label)
        return;
    _cancelButtonLabel = label;
    invalidateStyles();
    emit cancelButtonLabelChanged();
}
