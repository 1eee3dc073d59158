#pragma once

#include "platform/runtime/KeyDispatcher.h"
#include "ui/screens/base/AScreen.h"

#include <QStringList>

#include <optional>

class ContentNavigator;
class CustomScreenSlidingStackTransitionManager;

/// How phones walk through the folder tree below a content of the main area, and through a search
/// result: a stack of sliding lists in a content navigator of its own. A tapped folder slides its list
/// in, a viewable content opens its viewer over the list, and a share from a list item brings the phone
/// share form into the same stack. The phone header's back button leads up to the parent, the Back key
/// back through the contents visited. The screen keeps the header's title, back button and context mode
/// in step with what it shows.
class PhoneContentNavigatorScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "phoneContentNavigatorScreen";
    /// Stands in the history for a moment without a content.
    static constexpr auto NO_CONTENT_ID = "0";
    static constexpr auto SHARE_ACTION = "shareComplex";
    /// The phone share form, under which the header hides its title and buttons.
    static constexpr auto SHARE_SCREEN_ID = "phoneShareScreen";

    /// Throws std::logic_error off phones.
    explicit PhoneContentNavigatorScreen(QQuickItem* parent = nullptr);

    /// Takes the value as it is, also the same again; none falls back to the last search result.
    void setContent(ContentPtr content) override;

    ContentNavigator* contentNavigator() const { return _contentNavigator; }
    CustomScreenSlidingStackTransitionManager* transitionManager() const { return _transitionManager; }
    const QStringList& contentIdHistory() const { return _contentIdHistory; }
    bool contentParentChanged() const { return _contentParentChanged; }
    const ContentPtr& lastSearchResult() const { return _lastSearchResult; }

protected:
    void draw() override;

private:
    void redraw();
    void onListPick(const ContentPtr& content);
    void onShare(const ContentPtr& content);
    void onHeaderBack();
    void onBackKey(KeyEvent& event);

    ContentNavigator* _contentNavigator;
    CustomScreenSlidingStackTransitionManager* _transitionManager;
    QStringList _contentIdHistory;
    bool _contentParentChanged = false;
    ContentPtr _lastSearchResult;
    ContentPtr _lastContent;
};
