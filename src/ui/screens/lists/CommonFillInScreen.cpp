#include "ui/screens/lists/CommonFillInScreen.h"

#include "core/Environment.h"
#include "ui/common/FillIn.h"
#include "ui/screens/base/ASubHeaderNavigatorScreen.h"
#include "ui/screens/base/SubHeader.h"

CommonFillInScreen::CommonFillInScreen(QQuickItem* parent)
    : AScreen({}, parent)
{}

void CommonFillInScreen::onReachedStage()
{
    AScreen::onReachedStage();
    // A screen with a bar of its own above this one has no need of a second.
    bool barAbove = false;
    for (QQuickItem* item = parentItem(); item && !barAbove; item = item->parentItem())
        barAbove = qobject_cast<ASubHeaderNavigatorScreen*>(item) != nullptr;
    if (!Environment::isPhone() && !barAbove) {
        _subHeader = new SubHeader(SubHeader::CONTEXT_SHARE);
        // Parented on the stage after it is made, so that it makes its view.
        _subHeader->setParent(this);
        _subHeader->setParentItem(this);
        _subHeader->setObjectName("subHeader");
        connect(_subHeader, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
    }
    _fillIn = FillIn::addTo(this);
    invalidateSize();
}

void CommonFillInScreen::draw()
{
    if (!_fillIn)
        return;
    qreal top = 0;
    if (_subHeader) {
        _subHeader->setWidth(width());
        _subHeader->setHeight(_subHeader->implicitHeight());
        top = _subHeader->height();
    }
    _fillIn->setPosition({0, top});
    _fillIn->setSize({width(), std::max<qreal>(0, height() - top)});
}
