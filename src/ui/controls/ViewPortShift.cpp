/*
 * Moves the stage up for a focused field and back again when no field follows. Losing the focus
 * only starts a delay, which the next field's focus stops.
 */
#include "ui/controls/ViewPortShift.h"

#include "ui/kit/Stage.h"

#include <algorithm>

ViewPortShift* ViewPortShift::instance()
{
    // Never deleted: fields may tell it of their focus while the app ends.
    static auto* shift = new ViewPortShift;
    return shift;
}

ViewPortShift* ViewPortShift::create(QQmlEngine*, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

double ViewPortShift::shiftFor(QQuickItem* field)
{
    Stage* stage = Stage::current();
    if (!stage || !field)
        return 0;
    // In the stage's own frame, which its move does not change.
    const double top = field->mapToItem(stage, QPointF(0, 0)).y();
    // With an offset of 16, a top at 300 gives -284; a top at 10 would give 6, which is cut to 0.
    return std::min(0.0, -(top - viewPortOffset()));
}

void ViewPortShift::fieldFocusChanged(QQuickItem* field, bool hasFocus)
{
    if (!_handleViewPort)
        return;
    _reset.stop();
    if (hasFocus) {
        _focusedField = field;
        moveStage(shiftFor(field));
        return;
    }
    if (_focusedField == field)
        _focusedField = nullptr;
    _reset.start(RESET_DELAY, [] { moveStage(0); });
}

void ViewPortShift::fieldGone(QQuickItem* field)
{
    // Another field that still has the focus keeps the stage where it is; a cleared pointer lets
    // the reset through.
    if (!_handleViewPort || (_focusedField && _focusedField != field))
        return;
    _reset.stop();
    _focusedField = nullptr;
    moveStage(0);
}

void ViewPortShift::moveStage(double y)
{
    if (Stage* stage = Stage::current())
        stage->setY(y);
}
