#pragma once

#include "ui/screens/base/AScreen.h"

class FillIn;
class SubHeader;

/// The empty content area: the navigators' screen when they have no content, or nothing else fits. On
/// tablets and desktops the main area shows the sub header bar above the fill-in; on phones and inside a
/// screen with a sub header bar of its own, the fill-in alone. It reads nothing of its content.
class CommonFillInScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "commonFillInScreen";

    explicit CommonFillInScreen(QQuickItem* parent = nullptr);

    FillIn* fillIn() const { return _fillIn; }
    SubHeader* subHeader() const { return _subHeader; }

protected:
    void onReachedStage() override;
    void draw() override;

private:
    FillIn* _fillIn = nullptr;
    SubHeader* _subHeader = nullptr;
};
