#include "ui/common/FillIn.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "ui/theme/ThemeImages.h"

FillIn::FillIn(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.Common", "FillInView.qml"), parent)
    , _fitted(Environment::config().useFittedFillIn)
    , _phone(Environment::isPhone())
    , _text(Resource::string(_phone ? "fill_in_phone_label" : "fill_in_label"))
    , _background(QRgb(Resource::color("fill_in_background")))
{
    const QSizeF size = ThemeImages::shownSize(TEXTURE);
    setImplicitSize(size.width(), size.height());
}

FillIn* FillIn::addTo(QQuickItem* owner)
{
    // Parented once made: a parent given to the constructor stands on the stage before the item can hear of
    // it, and the fill-in would never make its view.
    auto* fillIn = new FillIn;
    fillIn->setParent(owner);
    fillIn->setParentItem(owner);
    fillIn->setObjectName("fillIn");
    return fillIn;
}

void FillIn::setUseImage(bool use)
{
    if (_useImage == use)
        return;
    _useImage = use;
    emit useImageChanged();
}

bool FillIn::labelVisible() const
{
    return _phone || !_useImage;
}

qreal FillIn::pictureOpacity() const
{
    return _phone && _fitted ? FITTED_PHONE_OPACITY : 1;
}

QString FillIn::picture() const
{
    return ThemeImages::address(TEXTURE);
}
