#pragma once

#include <QString>

/// A list that a folder navigator shows in its content area beside the folder column: the navigator fills
/// it at once when the column did not move, and passes on its sub header's choice of tiles or rows.
class IContentAreaScreen
{
public:
    virtual ~IContentAreaScreen() = default;

    /// Builds the data now when the list still holds it back for its transition.
    virtual void triggerDelayedCreateDataProviderCall() = 0;
    /// "grid" for tiles, "list" for rows.
    virtual void requestLayoutChange(const QString& mode) = 0;
};
