#include "ui/screens/navigators/SharePanel.h"

#include "ui/screens/base/AScreen.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

AScreen* SharePanel::make(QQuickItem* host, const char* closeSlot)
{
    if (!ScreenCatalogue::contains(Action::SHARE_SCREEN))
        return nullptr;
    AScreen* panel = ScreenCatalogue::make(Action::SHARE_SCREEN);
    panel->setObjectName("shareScreen");
    panel->setParent(host);
    panel->setParentItem(host);
    panel->setVisible(false);
    const QByteArray signal = QMetaObject::normalizedSignature(CLOSE_SIGNAL);
    if (panel->metaObject()->indexOfSignal(signal.constData()) >= 0)
        QObject::connect(panel, QByteArray("2" + signal).constData(), host, closeSlot);
    return panel;
}
