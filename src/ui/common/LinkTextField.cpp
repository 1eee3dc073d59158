/*
 * Shows marked-up text and keeps an area for each line of each link in it. The text is made into
 * HTML for the view, whose text item lays it out; changes to that layout lead to a polish, in
 * which refreshLinks reads the links and their line boxes from the document, maps them into this
 * item's frame and publishes them. activate takes an index into the areas published last. Without
 * a view that holds an item named "text" there are no areas.
 */
#include "ui/common/LinkTextField.h"

#include "platform/system/SystemOpener.h"
#include "ui/controls/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

struct Link
{
    // Character positions in the document; `end` is one past the last character.
    int start = 0;
    int end = 0;
    QString address;
    QString text;
};

QList<Link> linksOf(const QTextDocument& document)
{
    QList<Link> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            // A line break within a link is stored as a line separator character, which becomes a
            // space in the link's text.
            QString text = fragment.text().replace(QChar::LineSeparator, ' ');
            // A link in several formats comes in several fragments.
            if (!links.isEmpty() && links.last().end == fragment.position()
                && links.last().address == format.anchorHref()) {
                // A link at 10 to 14 whose bold part follows at 14 to 20 becomes one from 10 to
                // 20. One that goes on in the next block stays separate, as the block separator
                // takes a position between them.
                links.last().end += fragment.length();
                links.last().text += text;
            } else {
                links.append({fragment.position(), fragment.position() + fragment.length(),
                              format.anchorHref(), text});
            }
        }
    }
    return links;
}

/// The boxes of the characters from `start` to `end`, one per line they stand on, in the document's frame.
QList<QRectF> lineBoxes(const QTextDocument& document, int start, int end)
{
    QList<QRectF> boxes;
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (int position = start; position < end;) {
        // The document counts positions from its own start, a block's layout from the start of the
        // block, hence the subtractions below.
        const QTextBlock block = document.findBlock(position);
        const QTextLayout* text = block.isValid() ? block.layout() : nullptr;
        const QTextLine line = text ? text->lineForTextPosition(position - block.position()) : QTextLine();
        // Characters that the layout did not place have no box.
        if (!line.isValid())
            break;
        const int lineEnd = block.position() + line.textStart() + line.textLength();
        // Goes on by at least one character, so that the loop ends even where the line stops at or
        // before `position`. For 5 to 30 with a line that ends at 20, the first box covers 5 to 20
        // and the next round starts at 20.
        const int stop = std::min(end, std::max(lineEnd, position + 1));
        const QRectF block_ = layout->blockBoundingRect(block);
        const qreal left = line.cursorToX(position - block.position());
        const qreal right = line.cursorToX(stop - block.position());
        // In right-to-left text the later position lies further left, so the two are put in order
        // here.
        const QRectF box(block_.left() + std::min(left, right), block_.top() + line.y(),
                         std::abs(right - left), line.height());
        if (box.width() > 0)
            boxes.append(box);
        position = stop;
    }
    return boxes;
}

} // namespace

LinkTextField::LinkTextField(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.Common", "LinkTextFieldView.qml"), parent)
{}

void LinkTextField::setText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    makeHtml();
}

// Runs for a new text and again on reaching the stage, so textChanged can come while the plain
// text is still the same.
void LinkTextField::makeHtml()
{
    // Links in the accent of the field's look, once it has one.
    const QString style = look().accent.isValid()
                              ? QString("<style>a { color: %1; }</style>").arg(look().accent.name())
                              : QString();
    _html = style + RichText::translateMarkup(_text);
    emit textChanged();
}

void LinkTextField::setHideLabel(bool hide)
{
    if (_hideLabel == hide)
        return;
    _hideLabel = hide;
    emit hideLabelChanged();
}

void LinkTextField::setOpensLinks(bool opens)
{
    if (_opensLinks == opens)
        return;
    _opensLinks = opens;
    emit opensLinksChanged();
}

QVariantList LinkTextField::linkAreas() const
{
    QVariantList areas;
    for (const LinkArea& link : _areas)
        areas.append(QVariantMap{{"x", link.area.x()},
                                 {"y", link.area.y()},
                                 {"width", link.area.width()},
                                 {"height", link.area.height()},
                                 {"address", link.address},
                                 {"text", link.text}});
    return areas;
}

void LinkTextField::activate(int area)
{
    if (area < 0 || area >= _areas.size())
        return;
    // Copied because a listener to `triggered` may change the text and so replace the areas before
    // the address is used again.
    const QString address = _areas[area].address;
    emit triggered(address);
    if (_opensLinks)
        SystemOpener::instance()->open(address);
}

void LinkTextField::onReachedStage()
{
    // Made again because the accent of the look may not have been known when the text was set.
    makeHtml();
    _textItem = view() ? view()->findChild<QQuickItem*>("text") : nullptr;
    if (!_textItem)
        return;
    // Taken over once by hand, as the connections below report only later changes.
    setImplicitSize(view()->implicitWidth(), view()->implicitHeight());
    connect(view(), &QQuickItem::implicitWidthChanged, this,
            [this] { setImplicitWidth(view()->implicitWidth()); });
    connect(view(), &QQuickItem::implicitHeightChanged, this,
            [this] { setImplicitHeight(view()->implicitHeight()); });
    // Whatever lays the text out anew moves its links: the buttons follow before the next frame.
    for (const char* signal : {SIGNAL(textChanged()), SIGNAL(contentSizeChanged()), SIGNAL(widthChanged()),
                               SIGNAL(heightChanged()), SIGNAL(fontChanged(QFont))})
        connect(_textItem, signal, this, SLOT(scheduleRefresh()));
    // The signals above tell only of later changes, so the first refresh is asked for here.
    polish();
}

void LinkTextField::updatePolish()
{
    ViewItem::updatePolish();
    // Polishing comes once before a frame however often it was asked for, so several layout
    // changes cost one refresh.
    refreshLinks();
}

void LinkTextField::refreshLinks()
{
    QList<LinkArea> areas;
    auto* quickDocument =
        _textItem ? _textItem->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    const QTextDocument* document = quickDocument ? quickDocument->textDocument() : nullptr;
    // Without a document, or with an empty one, the list stays empty, and the comparison at the
    // end then clears the areas of an earlier text.
    if (document && !document->isEmpty()) {
        // Where the text item puts the document's first character, against where the document has it.
        QRectF first;
        QMetaObject::invokeMethod(_textItem, "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                                  Q_ARG(int, 0));
        const QList<QRectF> start = lineBoxes(*document, 0, 1);
        // If the text item puts the first character at (4, 10) and the document has it at (0, 2),
        // each box moves by (4, 8). A document whose first character has no box is taken as not
        // shifted.
        const QPointF offset = start.isEmpty()
                                   ? QPointF()
                                   : first.topLeft() - QPointF(start.first().left(), start.first().top());
        for (const Link& link : linksOf(*document)) {
            QList<QRectF> boxes = lineBoxes(*document, link.start, link.end);
            for (QRectF& box : boxes)
                box = _textItem->mapRectToItem(this, box.translated(offset));
            // A link over several lines reaches to the edges of the lines it wraps at.
            for (qsizetype line = 0; line < boxes.size(); ++line) {
                // The boxes are in this item's frame by now, so its own width is the right edge.
                // In a field 300 wide, a link at 220 to 290 that goes on at 10 to 40 gets 220 to
                // 300 and 0 to 40.
                if (line < boxes.size() - 1)
                    boxes[line].setRight(width());
                if (line > 0)
                    boxes[line].setLeft(0);
            }
            // Each line gives an area of its own, so a link over two lines appears twice with the
            // same address and text, and either index activates it.
            for (const QRectF& box : std::as_const(boxes))
                areas.append({box.adjusted(-BUTTON_MARGIN, -BUTTON_MARGIN, BUTTON_MARGIN, BUTTON_MARGIN),
                              link.address, link.text});
        }
    }
    const auto same = [](const LinkArea& a, const LinkArea& b) {
        return a.area == b.area && a.address == b.address && a.text == b.text;
    };
    // A refresh that moved nothing ends here, so listeners to linkAreasChanged do no work for it.
    if (std::equal(areas.begin(), areas.end(), _areas.begin(), _areas.end(), same))
        return;
    _areas = areas;
    emit linkAreasChanged();
}
