#include "ui/popups/PresentationPopUpHeader.h"

#include "core/Units.h"
#include "ui/theme/DesktopScrollBar.h"

PresentationPopUpHeader::PresentationPopUpHeader(QQuickItem* parent)
    : WebViewPopUpHeader(parent)
    , _slides(new TypedListModel<SlideModel>(this))
{
    connect(_slides, &ItemListModel::selectionChanged, this, &PresentationPopUpHeader::onStripSelection);
}

PresentationPopUpHeader::~PresentationPopUpHeader()
{
    // Before the bar is half taken apart, so that the strip's bindings never see it so.
    delete _strip;
}

void PresentationPopUpHeader::setPresentation(const std::optional<PresentationModel>& presentation)
{
    // A refill drops the strip's selection, which is no choice of the user's.
    _applying = true;
    _slides->setItems(presentation ? presentation->slides : QList<SlideModel>());
    _applying = false;
    // The bar's first drawing came before there were slides: the marked one shows now, or the strip
    // would mark nothing until the page reports another slide.
    applySelection();
    invalidateSize();
}

void PresentationPopUpHeader::setSelectedIndex(int index)
{
    index = std::max(index, -1);
    if (_selectedIndex == index)
        return;
    _selectedIndex = index;
    applySelection();
}

qreal PresentationPopUpHeader::stripHeight() const
{
    return dip2(LIST_HEIGHT_TABLET, LIST_HEIGHT_PHONE);
}

void PresentationPopUpHeader::onReachedStage()
{
    WebViewPopUpHeader::onReachedStage();
    _strip = makeChildView(moduleFile("Kestrova.Popups", "PresentationPopUpHeaderStrip.qml"));
    if (_strip)
        DesktopScrollBar::addHorizontalScrollbars(_strip->findChild<QQuickItem*>("strip"));
    applySelection();
}

void PresentationPopUpHeader::applySelection()
{
    if (_slides->count() == 0 || _selectedIndex >= _slides->count())
        return;
    _applying = true;
    _slides->setSelectedIndex(_selectedIndex);
    _applying = false;
    if (_selectedIndex != -1 && _strip)
        QMetaObject::invokeMethod(_strip, "showSlide", Q_ARG(int, _selectedIndex));
}

void PresentationPopUpHeader::onStripSelection()
{
    if (_applying)
        return;
    const int index = _slides->selectedIndex();
    if (index == _selectedIndex)
        return;
    _selectedIndex = index;
    if (index != -1)
        emit slideIndexChange(index);
}
