/*
 * Decides which action buttons a content gets and passes the tapped one on. `setContent` runs
 * `buttonsFor` and emits `buttonsChanged`, which tells the view to read the flags and separators
 * again. `choose` then emits the event together with the content held at that moment.
 */
#include "ui/renderers/EllipsisCalloutContent.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"

// A custom presentation with share gives true, true, true, false; a PDF with print and share gives
// false, false, false, true.
QList<bool> EllipsisCalloutContent::Buttons::separators() const
{
    // Edit and copy and delete come together, so only print and share decide what follows delete.
    return {edit, edit, edit && (print || share), print && share};
}

EllipsisCalloutContent::Buttons EllipsisCalloutContent::buttonsFor(const Content& content)
{
    const Config& config = Environment::config();
    // Printing also depends on the content's share flag, so a content that may not be shared
    // offers no print either.
    const bool printable = content.share && Environment::isIos() && config.usePrint;
    Buttons buttons;
    buttons.share = content.share && config.useShare;
    if (const auto* presentation = content.dataAs<PresentationModel>()) {
        buttons.edit = presentation->isCustom;
        buttons.print = !presentation->isCustom && printable;
    } else if (content.dataAs<PdfModel>()) {
        buttons.print = printable;
    }
    return buttons;
}

EllipsisCalloutContent::EllipsisCalloutContent(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.Renderers", "EllipsisCalloutContentView.qml"), parent)
{
    // The column sizes itself from its buttons; the callout takes its box, and the taps inside it, from
    // this item's size.
    connect(this, &ViewItem::viewChanged, this, [this] {
        QQuickItem* shown = view();
        if (!shown)
            return;
        const auto follow = [this, shown] { setImplicitSize(shown->width(), shown->height()); };
        connect(shown, &QQuickItem::widthChanged, this, follow);
        connect(shown, &QQuickItem::heightChanged, this, follow);
        // The view may already have its size, and then no change signal would report it.
        follow();
    });
}

void EllipsisCalloutContent::setContent(const ContentPtr& content)
{
    if (_content == content)
        return;
    _content = content;
    _buttons = _content ? buttonsFor(*_content) : Buttons{};
    emit buttonsChanged();
}

void EllipsisCalloutContent::choose(const QString& event)
{
    emit chosen(event, _content);
}

qreal EllipsisCalloutContent::separatorWidth() const
{
    return dip(SEPARATOR_WIDTH);
}

QString EllipsisCalloutContent::label(const QString& key) const
{
    return Resource::string(key);
}
