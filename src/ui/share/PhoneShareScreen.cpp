/*
 * Fills the phone's share form for its content and borrows the header's back arrow while
 * suggestions are shown. The header is looked up at each use because it can be absent, and the
 * destructor clears the callback left on it.
 */
#include "ui/share/PhoneShareScreen.h"

#include "core/Environment.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/theme/Theme.h"

namespace {

PhoneHeader* phoneHeader()
{
    ShellRoot* root = ShellRoot::instance();
    return root ? root->phoneHeader() : nullptr;
}

} // namespace

PhoneShareScreen::PhoneShareScreen(QQuickItem* parent)
    : AShareScreen(moduleFile("Kestrova.Share", "PhoneShareScreenView.qml"),
                   {Theme::paddingShareForm().padding(), dip(196), true, true}, parent)
{}

PhoneShareScreen::~PhoneShareScreen()
{
    if (PhoneHeader* header = phoneHeader())
        header->setBackButtonCallback({});
}

void PhoneShareScreen::fill()
{
    // Cleared before the shareable test, so addresses typed for one content never carry over to
    // the next, whichever way the test ends.
    setRecipients({});
    // Content, its share member and the configuration must all agree; submit reads the result
    // through isShareable and refuses when it is false.
    const bool shareable = content() && content()->share && Environment::config().useShare;
    if (_shareable != shareable) {
        _shareable = shareable;
        emit shareableChanged();
    }
    if (!shareable) {
        setAttachmentText({});
        return;
    }
    setTitleLine(titleText());
    fillDefaults();
    setAttachmentText(attachmentTextOf(content()));
}

void PhoneShareScreen::setTitleLine(const QString& title)
{
    if (_titleLine == title)
        return;
    _titleLine = title;
    emit titleLineChanged();
}

void PhoneShareScreen::onRecipientListStateChanged()
{
    PhoneHeader* header = phoneHeader();
    if (!header)
        return;
    // Cleared first in each case, so that hiding the list, or finding nothing to suggest, leaves
    // the arrow without a callback.
    header->setBackButtonCallback({});
    if (!isRecipientListVisible())
        return;
    // The next tap on the back arrow returns from the suggestions to the form, instead of going back.
    const QPointer<PhoneShareScreen> self = this;
    header->setBackButtonCallback([self] {
        if (self)
            self->hideRecipientList();
    });
}
