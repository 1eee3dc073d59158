#include "ui/screens/navigators/SharePanel.h"

#include "ui/screens/base/AScreen.h"
#include "ui/screens/base/ISharePanel.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

AScreen* SharePanel::make(QQuickItem* host, std::function<void()> closed)
{
    if (!ScreenCatalogue::contains(Action::SHARE_SCREEN))
        return nullptr;
    AScreen* panel = ScreenCatalogue::make(Action::SHARE_SCREEN);
    panel->setObjectName("shareScreen");
    panel->setParent(host);
    panel->setParentItem(host);
    panel->setVisible(false);
    if (auto* form = dynamic_cast<ISharePanel*>(panel))
        form->onCloseRequested(host, std::move(closed));
    return panel;
}
