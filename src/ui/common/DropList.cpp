/*
 * Turns the signals of a drop target into drop list events that carry the whole drag data. A drag
 * is first put to the validator through acceptedFormatFor; the target's signals then lead to the
 * virtual onDrag methods, which emit the list's own signals. The data itself is fetched from the
 * drag manager at each signal.
 */
#include "ui/common/DropList.h"

#include "ui/kit/DragManager.h"

namespace {

const DragData& runningDrag()
{
    return DragManager::instance()->data();
}

} // namespace

DropList::DropList(QQuickItem* parent)
    : DropTarget(parent)
{
    // The handlers are virtual and looked up when the signal comes, so a subclass's overrides are
    // reached although the connections are made in this constructor.
    connect(this, &DropTarget::dragEntered, this, [this](const QString&, const QVariant&, QPointF position) {
        onDragEnter(runningDrag(), position);
    });
    connect(this, &DropTarget::dragMoved, this, [this](const QString&, const QVariant&, QPointF position) {
        onDragMove(runningDrag(), position);
    });
    connect(this, &DropTarget::dragExited, this,
            [this](const QString&, const QVariant&) { onDragExit(runningDrag()); });
    connect(this, &DropTarget::dropped, this, [this](const QString&, const QVariant&, QPointF position) {
        onDragDrop(runningDrag(), position);
    });
}

QQuickItem* DropList::list() const
{
    // The pointer clears itself when the named view is destroyed, and the search among the direct
    // children takes over again.
    if (_list)
        return _list;
    for (QQuickItem* child : childItems())
        if (child->inherits("QQuickItemView"))
            return child;
    return nullptr;
}

void DropList::setList(QQuickItem* list)
{
    if (_list == list)
        return;
    _list = list;
    emit listChanged();
}

void DropList::setDragDataValidator(Validator validator)
{
    _validator = std::move(validator);
}

ItemRenderer* DropList::getItemRendererByPosition(qreal x, qreal y, qreal toleranceLeft, qreal toleranceTop,
                                                  qreal toleranceRight, qreal toleranceBottom) const
{
    QQuickItem* view = list();
    auto* content = view ? qvariant_cast<QQuickItem*>(view->property("contentItem")) : nullptr;
    if (!content)
        return nullptr;
    // Renderers are placed in the content item's frame, which moves as the list scrolls, so the
    // point is brought there before comparing.
    const QPointF point = mapToItem(content, QPointF(x, y));
    for (QQuickItem* child : content->childItems()) {
        auto* renderer = qobject_cast<ItemRenderer*>(child);
        // The list keeps renderers that it may reuse hidden, where they last stood.
        if (!renderer || !renderer->isVisible())
            continue;
        // A renderer at x 10 and 100 wide, with 5 of tolerance left and right, covers 5 to 115.
        const QRectF bounds(renderer->x() - toleranceLeft, renderer->y() - toleranceTop,
                            renderer->width() + toleranceLeft + toleranceRight,
                            renderer->height() + toleranceTop + toleranceBottom);
        if (bounds.contains(point))
            return renderer;
    }
    return nullptr;
}

std::optional<QString> DropList::acceptedFormatFor(const DragData& data) const
{
    if (!(_validator ? _validator(data) : validateDragData(data)))
        return std::nullopt;
    // The list reports the whole data; the format is only the one that it names the drag by.
    if (auto own = DropTarget::acceptedFormatFor(data))
        return own;
    // A validator may take a drag that carries none of `formats`. It still needs some name here,
    // since an empty answer means a refusal.
    const QStringList carried = data.formats();
    return carried.isEmpty() ? QString("none") : carried.first();
}

bool DropList::validateDragData(const DragData& data) const
{
    // Has to name the base class: a plain call would reach the override above, which calls this
    // method again without end.
    return DropTarget::acceptedFormatFor(data).has_value();
}

void DropList::onDragEnter(const DragData& data, QPointF position)
{
    emit dropListDragEnter(data, position);
}

void DropList::onDragMove(const DragData& data, QPointF position)
{
    emit dropListDragMove(data, position);
}

void DropList::onDragExit(const DragData& data)
{
    emit dropListDragExit(data);
}

void DropList::onDragDrop(const DragData& data, QPointF position)
{
    emit dropListDragDrop(data, position);
}
