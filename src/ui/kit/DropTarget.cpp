/*
 * Turns the manager's reports into signals, with the accepted format as the only state of a visit:
 * enterDrag() sets it, moveDrag() reads it, and exitDrag() or dropDrag() clears it.
 */
#include "ui/kit/DropTarget.h"

#include "ui/kit/DragManager.h"

DropTarget::DropTarget(QQuickItem* parent)
    : QQuickItem(parent)
{
    DragManager::instance()->addTarget(this);
}

DropTarget::~DropTarget()
{
    // The manager keeps plain pointers, so a target must leave its set before it is gone.
    DragManager::instance()->removeTarget(this);
}

void DropTarget::setFormats(const QStringList& formats)
{
    if (_formats == formats)
        return;
    _formats = formats;
    emit formatsChanged();
}

std::optional<QString> DropTarget::acceptedFormatFor(const DragData& data) const
{
    // The target's order decides, not the drag's: with formats A, B and a drag carrying B and A,
    // the result is A.
    for (const QString& format : _formats)
        if (data.hasFormat(format))
            return format;
    return std::nullopt;
}

bool DropTarget::enterDrag(const DragData& data, QPointF position)
{
    const auto format = acceptedFormatFor(data);
    if (!format)
        return false;
    setAcceptedFormat(*format);
    emit dragEntered(*format, data.value(*format), position);
    return true;
}

void DropTarget::moveDrag(const DragData& data, QPointF position)
{
    emit dragMoved(_acceptedFormat, data.value(_acceptedFormat), position);
}

void DropTarget::exitDrag(const DragData& data)
{
    // Copied first because the signal still needs the format after the state is cleared; its
    // handlers already see containsDrag as false.
    const QString format = _acceptedFormat;
    setAcceptedFormat({});
    emit dragExited(format, data.value(format));
}

void DropTarget::dropDrag(const DragData& data, QPointF position)
{
    const QString format = _acceptedFormat;
    setAcceptedFormat({});
    emit dropped(format, data.value(format), position);
}

void DropTarget::setAcceptedFormat(const QString& format)
{
    if (_acceptedFormat == format)
        return;
    _acceptedFormat = format;
    emit acceptedFormatChanged();
}
