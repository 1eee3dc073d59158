/*
 * Tracks two directions: the way the device is held and the way its stage stands. Both rotate and
 * setAspectRatio bring the stage to the held way if the ratio allows it, and turn is the one place
 * where the stage's direction changes and is announced.
 */
#include "platform/device/SimulatedOrientation.h"

#include <algorithm>
#include <iterator>

namespace {

bool isQuarterTurn(Orientation orientation)
{
    return orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
}

} // namespace

SimulatedOrientation::SimulatedOrientation(QSize uprightStage, QObject* parent)
    : ScreenOrientation(parent)
    , _uprightStage(uprightStage)
{}

QSize SimulatedOrientation::stageSize() const
{
    return isQuarterTurn(_orientation) ? _uprightStage.transposed() : _uprightStage;
}

void SimulatedOrientation::setAspectRatio(AspectRatio ratio)
{
    _aspectRatio = ratio;
    if (allows(_held)) {
        if (_held != _orientation)
            turn(_held);
        return;
    }
    // The held way is forbidden here, so the stage moves only if its present way is forbidden too.
    // An 800x1280 stage standing upright under Landscape fails 800 >= 1280 and goes to
    // RotatedRight, which gives 1280x800.
    if (allows(_orientation))
        return;
    // The stage takes the allowed shape: upright, or a quarter turn from it.
    turn(allows(Orientation::Upright) ? Orientation::Upright : Orientation::RotatedRight);
}

bool SimulatedOrientation::rotate(Orientation orientation)
{
    // Recorded even when refused, so that a later setAspectRatio can still take it up.
    _held = orientation;
    if (!allows(orientation))
        return false;
    if (orientation != _orientation)
        turn(orientation);
    return true;
}

bool SimulatedOrientation::turnOnward()
{
    // Clockwise, as seen from the front.
    static constexpr Orientation ONWARD[] = {Orientation::Upright, Orientation::RotatedRight,
                                             Orientation::UpsideDown, Orientation::RotatedLeft};
    // Counts from the held way and not from the stage's, so repeated turns get past a forbidden
    // one. From RotatedLeft, at 3, (3 + 1) % 4 leads back to Upright.
    const auto at = std::ranges::find(ONWARD, _held) - std::begin(ONWARD);
    return rotate(ONWARD[(at + 1) % 4]);
}

bool SimulatedOrientation::allows(Orientation orientation) const
{
    const QSize stage = isQuarterTurn(orientation) ? _uprightStage.transposed() : _uprightStage;
    switch (_aspectRatio) {
    case AspectRatio::Any:
        return true;
    case AspectRatio::Portrait:
        // A square stage passes both this test and the landscape one.
        return stage.height() >= stage.width();
    case AspectRatio::Landscape:
        return stage.width() >= stage.height();
    }
    return true;
}

void SimulatedOrientation::turn(Orientation orientation)
{
    const Orientation before = _orientation;
    // Listeners to changing still read the old orientation and stage size; those to changed read
    // the new ones.
    emit changing(before, orientation);
    _orientation = orientation;
    emit changed(orientation);
}
