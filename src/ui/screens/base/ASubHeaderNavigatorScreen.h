#pragma once

#include "ui/screens/base/AScreen.h"
#include "ui/screens/base/SubHeader.h"

#include <QPointer>

class CustomScreenSlidingStackTransitionManager;
class HistoryScreenNavigator;

/// The frame of a screen with the sub header bar across its top and a navigator column at its left under
/// the bar, such as the folder-and-content navigator and the editor. The column is as wide as the main
/// menu (at most `Theme::MAX_MENU_WIDTH`, and a quarter of the stage); a subclass places its content area
/// right of it in `commitLayout`.
class ASubHeaderNavigatorScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ASubHeaderNavigatorScreen is a base class")

public:
    /// The bar; none until the screen has reached the stage.
    SubHeader* subHeader() const { return _subHeader; }
    HistoryScreenNavigator* navigator() const { return _navigator; }
    CustomScreenSlidingStackTransitionManager* transitionManager() const { return _transitionManager; }

    /// Whether the last change of content changed its parent (or came from or went to none).
    bool contentParentChanged() const { return _contentParentChanged; }
    /// The value is taken as it is: an action node stays itself here.
    void setContent(ContentPtr content) override;

protected:
    explicit ASubHeaderNavigatorScreen(QUrl viewSource = {}, QQuickItem* parent = nullptr);

    /// The context that the bar is made with.
    virtual QString subHeaderContext() const { return "default"; }
    virtual void commitData() {}
    virtual void commitLayout() {}
    /// The column shows another screen.
    virtual void onNavigatorChange() {}
    /// The bar's back button: one step back in the column's history.
    virtual void onBack();
    /// The bar asks for "grid" or "list".
    virtual void onRequestLayoutChange(const QString& /*layout*/) {}

    void draw() override;
    void onReachedStage() override;

    /// Shows or hides the bar's back button.
    void setBackButtonVisible(bool visible);

private:
    QPointer<SubHeader> _subHeader;
    HistoryScreenNavigator* _navigator;
    CustomScreenSlidingStackTransitionManager* _transitionManager;
    bool _contentParentChanged = false;
};
