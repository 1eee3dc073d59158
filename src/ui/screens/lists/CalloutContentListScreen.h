#pragma once

#include "ui/screens/lists/CalloutListScreen.h"

/// A folder's children in a callout, folders and contents alike in the registry's order. A tap hands the
/// content back to the callout's navigator, which opens it, shows the next level in the same callout, or
/// hands a generic page to the main area.
class CalloutContentListScreen : public CalloutListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "calloutContentListScreen";

    explicit CalloutContentListScreen(QQuickItem* parent = nullptr);

protected:
    std::optional<ContentList> listContents() const override;
};
