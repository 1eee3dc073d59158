/*
 * Turns the elements of a generic content into a list of maps that the view reads, and keeps the
 * link addresses apart from them. A drawing pass rebuilds the page only when the data is invalid,
 * then sizes the sub header and the right padding. A pressed link comes back with its page number
 * and its place on the page, which together lead to the address that the system opens.
 */
#include "ui/screens/lists/GenericScreen.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "platform/system/SystemOpener.h"
#include "ui/controls/RichText.h"
#include "ui/kit/ViewItem.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/theme/Pictures.h"

namespace {

// Joins several lambdas into one callable, so that std::visit picks the branch by the element's
// type. An element type that no branch accepts fails to compile.
template <class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A missing key gives an empty text instead of a lookup.
QString text(const std::optional<QString>& key)
{
    return key ? Resource::string(*key) : QString();
}

/// The page's texts are the library's markup, whose font sizes are pixels and whose colours may be short.
QString markup(const std::optional<QString>& key)
{
    return RichText::translateMarkup(text(key));
}

} // namespace

GenericScreen::GenericScreen(QQuickItem* parent)
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Lists", "GenericScreenView.qml"), parent)
{}

GenericScreen::~GenericScreen()
{
    _links.clear();
}

qreal GenericScreen::pageTop() const
{
    // Zero until the sub header is made on reaching the stage.
    return _subHeader ? _subHeader->height() : 0;
}

qreal GenericScreen::padding() const
{
    return dip(PADDING);
}

qreal GenericScreen::gap() const
{
    return dip(GAP);
}

double GenericScreen::imageScale() const
{
    return Environment::dpiScale();
}

void GenericScreen::onReachedStage()
{
    _subHeader = new SubHeader(SubHeader::CONTEXT_DEFAULT);
    // Parented on the stage after it is made, so that it makes its view.
    _subHeader->setParent(this);
    _subHeader->setParentItem(this);
    if (_subHeader) {
        _subHeader->setObjectName("subHeader");
        _subHeader->setZ(1);
        // A title that wraps or shrinks changes the implicit height; the new pass copies it to the
        // real height and moves the top of the page.
        connect(_subHeader, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
    }
    AScreen::onReachedStage();
}

// A mere resize keeps the elements and the page number, so links already shown stay valid. In
// landscape, a width of 1200 with a padding of 70 gives a right padding of 300 - 70 = 230, which
// leaves a column of 900. Below four paddings of width it stays at zero.
void GenericScreen::draw()
{
    if (isDataInvalid())
        buildPage();
    if (_subHeader) {
        _subHeader->setWidth(width());
        _subHeader->setHeight(_subHeader->implicitHeight());
    }
    // In landscape the column is three quarters of the width, from the left padding on.
    _rightPadding = Environment::isLandscape() ? std::max(0.0, width() / 4 - padding()) : padding();
    emit layoutChanged();
}

// Old links and elements go first, and the number rises even when the new page stays empty. The
// fill-in gives way as soon as the content has an element list, even one without entries.
void GenericScreen::buildPage()
{
    _links.clear();
    _elements.clear();
    ++_pageNumber;
    _fillInVisible = true;
    if (content()) {
        if (_subHeader)
            _subHeader->setTitle(text(content()->title));
        const GenericModel* page = content()->dataAs<GenericModel>();
        if (page && page->elements) {
            _fillInVisible = false;
            for (const GenericElement& element : *page->elements) {
                QVariantMap shown;
                std::visit(Overloaded{
                               [&](const GenericHeadlineModel& headline) {
                                   shown = {{"kind", KIND_HEADLINE}, {"text", markup(headline.textResKey)}};
                               },
                               [&](const GenericParagraphModel& paragraph) {
                                   shown = {{"kind", KIND_PARAGRAPH}, {"text", markup(paragraph.textResKey)}};
                               },
                               [&](const GenericImageModel& image) {
                                   const auto source = image.imageResKey
                                                           ? Cache::getFileUrlByResKey(*image.imageResKey)
                                                           : std::nullopt;
                                   // One that cannot be had shows nothing, and warns of nothing.
                                   Pictures::installFor(this);
                                   shown = {{"kind", KIND_IMAGE},
                                            {"source", source ? Pictures::address(*source) : QString()}};
                               },
                               [&](const GenericLinkModel& link) {
                                   // The size before the append is the place that this element is
                                   // about to take: after one headline, a link is stored under 1.
                                   _links.insert(int(_elements.size()), text(link.linkResKey));
                                   shown = {{"kind", KIND_LINK}, {"label", text(link.labelResKey)}};
                               },
                           },
                           element);
                _elements.append(shown);
            }
        }
    }
    emit pageChanged();
}

std::optional<QString> GenericScreen::linkAddress(int pageNumber, int element) const
{
    // Places start at 0 on each page, so without this check a late press could open the new page's
    // link at the same place.
    if (pageNumber != _pageNumber)
        return std::nullopt;
    const auto found = _links.constFind(element);
    if (found == _links.constEnd())
        return std::nullopt;
    return *found;
}

void GenericScreen::openLink(int pageNumber, int element)
{
    if (const std::optional<QString> address = linkAddress(pageNumber, element))
        SystemOpener::instance()->open(*address);
}
