#pragma once

#include "ui/screens/lists/CalloutListScreen.h"

/// The contents that the user viewed last, newest first, in a callout on tablets and desktops; a hint
/// while there are none.
class HistoryListScreen : public CalloutListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "historyListScreen";
    static constexpr int MAXIMUM_COUNT = 16;

    explicit HistoryListScreen(QQuickItem* parent = nullptr);

protected:
    std::optional<ContentList> listContents() const override;
};
