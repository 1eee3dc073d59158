#pragma once

#include "ui/kit/Callout.h"
#include "ui/kit/Tween.h"

/// A callout that fades in when it is shown, as every callout of a content does.
class AnimatedCallout : public Callout
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Clock::Duration FADE_DELAY = 150ms;
    static constexpr Clock::Duration FADE_DURATION = 500ms;

    explicit AnimatedCallout(QQuickItem* parent = nullptr);

    /// Shows `content` in a new callout at `origin` on the current stage, as `Callout::show` does, and
    /// fades it in. None when there is no stage.
    static AnimatedCallout* showAnimated(QQuickItem* content, QQuickItem* origin, Sides sides = ANY_SIDE,
                                         PopUpManager::Modality modality = PopUpManager::Modality::Modal);

    /// From fully transparent to opaque over `duration`, after a short wait; a fade that runs starts again.
    Q_INVOKABLE void fadeIn(Clock::Duration duration = FADE_DURATION);

private:
    Timer _delay;
    Tween _fade;
};
