/*
 * Turns a row's content into a label and its look for the QML view. A changed item first updates
 * the held content through takeContent(), commitData() then derives the label from it, and
 * commitState() picks the text format; both end in drawn(), on which the view's bindings depend.
 */
#include "ui/screens/lists/CalloutListRenderer.h"

#include "ui/common/TextFormats.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/Theme.h"

CalloutListRenderer::CalloutListRenderer(const QString& viewFile, QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Screens.Lists", viewFile), parent)
{
    connect(this, &ItemRenderer::itemChanged, this, &CalloutListRenderer::takeContent);
}

QFont CalloutListRenderer::labelFont() const
{
    return TextFormats::look(_down ? DOWN_FORMAT : UP_FORMAT).font;
}

QColor CalloutListRenderer::labelColor() const
{
    return TextFormats::look(_down ? DOWN_FORMAT : UP_FORMAT).color;
}

qreal CalloutListRenderer::paddingTop() const
{
    return Theme::paddingCalloutListRenderer().top();
}

qreal CalloutListRenderer::paddingSide() const
{
    return Theme::paddingCalloutListRenderer().left();
}

void CalloutListRenderer::takeContent()
{
    // An item of another type yields a null pointer, which commitData() turns into an empty label.
    _content = item().value<ContentPtr>();
}

QString CalloutListRenderer::labelFor(const Content& content) const
{
    return content.displayedTitle();
}

void CalloutListRenderer::commitData()
{
    _label = _content ? labelFor(*_content) : QString();
    emit drawn();
}

void CalloutListRenderer::commitState()
{
    // Hover and selection look alike, so a selected row stays down when the pointer leaves it.
    _down = isHover() || isSelected();
    emit drawn();
}

void CalloutListRenderer::onViewMade()
{
    // The whole row is one touch target.
    takeNoTouches(view());
}
