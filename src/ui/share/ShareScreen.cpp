/*
 * Fills the share panel for each new content and lets the header's close button step back before
 * it closes. Closing is only announced by a signal, on which the host acts.
 */
#include "ui/share/ShareScreen.h"

#include "core/Units.h"
#include "ui/theme/Theme.h"

ShareScreen::ShareScreen(QQuickItem* parent)
    : AShareScreen(moduleFile("Kestrova.Share", "ShareScreenView.qml"),
                   {Theme::paddingShareForm().padding(), dip(128), true, true}, parent)
{}

void ShareScreen::headerClosed()
{
    if (isRecipientListVisible()) {
        hideRecipientList();
        return;
    }
    emit closeRequested();
}

QMetaObject::Connection ShareScreen::onCloseRequested(QObject* context, std::function<void()> closed)
{
    // The connection ends with either object, so a destroyed context is not called back.
    return connect(this, &ShareScreen::closeRequested, context, std::move(closed));
}

void ShareScreen::fill()
{
    hideRecipientList();
    setRecipients({});
    const QString title = content() ? titled("share_header_title") : QString();
    if (_headerTitle != title) {
        _headerTitle = title;
        emit headerTitleChanged();
    }
    fillDefaults();
    setAttachmentText(attachmentTextOf(content()));
    if (content())
        focusField(recipientField());
}
