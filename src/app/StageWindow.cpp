/*
 * Sizes the window to the device's stage and ties it to the runtime's frame clock in a loop: a
 * frame's `afterAnimating` drives the clock, and the clock's `frameWanted` asks the window for
 * another frame.
 */
#include "app/StageWindow.h"

#include "platform/device/ScreenOrientation.h"
#include "platform/runtime/Runtime.h"

namespace {

/// Calm, until the app's theme paints the stage.
const QColor STAGE_COLOUR(0xe8, 0xec, 0xf0);

} // namespace

StageWindow::StageWindow(Runtime& runtime)
    : _runtime(runtime)
{
    setTitle("Kestrova");
    setColor(STAGE_COLOUR);
    fitStage();
    if (ScreenOrientation* orientation = runtime.device().orientation())
        connect(orientation, &ScreenOrientation::changed, this, &StageWindow::fitStage);

    runtime.keys().watch(this);

    FrameClock& frames = runtime.frames();
    connect(this, &QQuickWindow::afterAnimating, &frames, &FrameClock::displayFrame);
    connect(&frames, &FrameClock::frameWanted, this, &QQuickWindow::update);
    connect(this, &QWindow::visibleChanged, &frames, &FrameClock::setDisplayShowing);
}

StageWindow::~StageWindow()
{
    // The runtime must outlive the window, since its frame clock is still reached here.
    _runtime.frames().setDisplayShowing(false);
}

void StageWindow::fitStage()
{
    if (const ScreenOrientation* orientation = _runtime.device().orientation()) {
        // A phone's or a tablet's screen keeps its size.
        const QSize stage = orientation->stageSize();
        // Equal bounds pin the size. After a turn they are renewed before the resize, so the new
        // size does not meet the old bounds.
        setMinimumSize(stage);
        setMaximumSize(stage);
        resize(stage);
        return;
    }
    resize(_runtime.device().facts().stageSize);
}
