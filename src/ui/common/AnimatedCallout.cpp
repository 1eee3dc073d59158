/*
 * Shows content in a callout that starts fully transparent and turns opaque after a short delay.
 */
#include "ui/common/AnimatedCallout.h"

#include "platform/Trace.h"

AnimatedCallout::AnimatedCallout(QQuickItem* parent)
    : Callout(parent)
{}

AnimatedCallout* AnimatedCallout::showAnimated(QQuickItem* content, QQuickItem* origin, Sides sides,
                                               PopUpManager::Modality modality)
{
    if (!PopUpManager::current()) {
        trace("No stage to show a callout on");
        return nullptr;
    }
    auto* callout = new AnimatedCallout;
    callout->setSupportedSides(sides);
    callout->setOrigin(origin);
    callout->setContent(content);
    callout->open(modality);
    callout->fadeIn();
    return callout;
}

void AnimatedCallout::fadeIn(Clock::Duration duration)
{
    // A fade still under way would go on writing its own opacity over the 0 set next.
    _fade.stop();
    setOpacity(0);
    // The duration is captured by value because the callback runs after this call has returned.
    _delay.start(FADE_DELAY, [this, duration] {
        _fade.start(duration, QEasingCurve::OutCubic, [this](double progress) { setOpacity(progress); });
    });
}
