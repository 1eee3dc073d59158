#pragma once

/// A screen shown in a callout that answers the callout header's buttons itself before the callout
/// navigator does, such as a form that first closes a list it opened.
class IHeaderActionHandler
{
public:
    virtual ~IHeaderActionHandler() = default;

    /// True when the screen has dealt with the Back button, and the callout is to do nothing more.
    virtual bool handleBackButton() = 0;
    /// True when the screen has dealt with the Close button, and the callout is to stay.
    virtual bool handleCloseButton() = 0;
};
