#pragma once

/// A screen that asks for a size of its own when a callout shows it; the callout takes its width.
class ICalloutScreen
{
public:
    virtual ~ICalloutScreen() = default;

    /// In screen pixels.
    virtual double preferredWidth() const = 0;
    /// In screen pixels; −1 for the height of the screen's content.
    virtual double preferredHeight() const = 0;
};
