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
    if (allows(_orientation))
        return;
    // The stage takes the allowed shape: upright, or a quarter turn from it.
    turn(allows(Orientation::Upright) ? Orientation::Upright : Orientation::RotatedRight);
}

bool SimulatedOrientation::rotate(Orientation orientation)
{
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
    const auto at = std::ranges::find(ONWARD, _orientation) - std::begin(ONWARD);
    for (int step = 1; step < 4; ++step) {
        if (const Orientation next = ONWARD[(at + step) % 4]; allows(next)) {
            turn(next);
            return true;
        }
    }
    return false;
}

bool SimulatedOrientation::allows(Orientation orientation) const
{
    const QSize stage = isQuarterTurn(orientation) ? _uprightStage.transposed() : _uprightStage;
    switch (_aspectRatio) {
    case AspectRatio::Any:
        return true;
    case AspectRatio::Portrait:
        return stage.height() >= stage.width();
    case AspectRatio::Landscape:
        return stage.width() >= stage.height();
    }
    return true;
}

void SimulatedOrientation::turn(Orientation orientation)
{
    const Orientation before = _orientation;
    emit changing(before, orientation);
    _orientation = orientation;
    emit changed(orientation);
}
