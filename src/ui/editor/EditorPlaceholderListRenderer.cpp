/*
 * Draws one replacement as a label and an input, and writes typed text back. `commitData` and
 * `layout` cache what the view shows, and each emits the signal that refreshes the view's
 * bindings. `typeValue` goes the other way: it changes the shared replacement first and then tells
 * the owning list.
 */
#include "ui/editor/EditorPlaceholderListRenderer.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/editor/EditorPlaceholderList.h"
#include "ui/kit/ViewItem.h"

EditorPlaceholderListRenderer::EditorPlaceholderListRenderer(QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Editor", "EditorPlaceholderListRendererView.qml"),
                         parent)
{}

QString EditorPlaceholderListRenderer::labelFor(const QString& placeholder)
{
    // "replace_name" becomes "_name", while "Replace_name" stays whole.
    return QString(placeholder).remove(QLatin1String(REGEX), Qt::CaseSensitive);
}

qreal EditorPlaceholderListRenderer::columnWidthFor(qreal rowWidth)
{
    const qreal padding = dip(PADDING);
    // Three paddings go: left, right and the gap. With a padding of 35, a row of 1105 gives (1105
    // - 105) * 0.5 = 500 each; a row narrower than the paddings gives 0.
    return std::max<qreal>(0, (rowWidth - 2 * padding - padding) * 0.5);
}

qreal EditorPlaceholderListRenderer::padding() const
{
    return dip(PADDING);
}

qreal EditorPlaceholderListRenderer::separatorHeight() const
{
    return dip(SEPARATOR_HEIGHT);
}

QColor EditorPlaceholderListRenderer::separatorColor() const
{
    return QColor::fromRgb(Resource::color(SEPARATOR));
}

ReplacementPtr EditorPlaceholderListRenderer::replacement() const
{
    return item().value<ReplacementPtr>();
}

void EditorPlaceholderListRenderer::commitData()
{
    const ReplacementPtr shown = replacement();
    _label = shown && shown->placeholder ? labelFor(*shown->placeholder) : QString();
    _valueText = shown && shown->value ? *shown->value : QString();
    emit drawn();
}

void EditorPlaceholderListRenderer::layout()
{
    const qreal column = columnWidthFor(width());
    if (column == _columnWidth)
        return;
    _columnWidth = column;
    emit laidOut();
}

void EditorPlaceholderListRenderer::typeValue(const QString& text)
{
    const ReplacementPtr edited = replacement();
    if (!edited)
        return;
    // Everything deleted is an empty value: the user has seen the placeholder and left it blank.
    edited->value = text;
    // `drawn` is not emitted here, so the bindings are not read again at each keystroke.
    _valueText = text;
    if (EditorPlaceholderList* list = EditorPlaceholderList::owning(this))
        list->rowEdited(edited);
}

void EditorPlaceholderListRenderer::onViewMade()
{
    // Above the row itself, so that the input takes its own touches and keys before the row does.
    view()->setZ(0);
}
