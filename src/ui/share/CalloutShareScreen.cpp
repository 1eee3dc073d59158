#include "ui/share/CalloutShareScreen.h"

#include "ui/theme/Theme.h"

CalloutShareScreen::CalloutShareScreen(QQuickItem* parent)
    // The callout's own action refuses to open it while a share runs, so it does not ask again.
    : AShareScreen(moduleFile("Kestrova.Share", "CalloutShareScreenView.qml"),
                   {Theme::paddingCallout(), dip(128), false, false}, parent)
{}

bool CalloutShareScreen::handleBackButton()
{
    return leaveRecipientList();
}

bool CalloutShareScreen::handleCloseButton()
{
    return leaveRecipientList();
}

bool CalloutShareScreen::leaveRecipientList()
{
    if (!isRecipientListVisible())
        return false;
    hideRecipientList();
    return true;
}

void CalloutShareScreen::fill()
{
    fillDefaults();
}

void CalloutShareScreen::onSent()
{
    close();
}

void CalloutShareScreen::onReachedStage()
{
    AShareScreen::onReachedStage();
    // The callout is as high as the form.
    if (QQuickItem* shown = view()) {
        const auto follow = [this, shown] { setImplicitHeight(shown->implicitHeight()); };
        connect(shown, &QQuickItem::implicitHeightChanged, this, follow);
        follow();
    }
}

void CalloutShareScreen::draw()
{
    AShareScreen::draw();
    if (isSizeInvalid())
        _focus.start(FOCUS_DELAY, [this] { focusField(recipientField()); });
}
