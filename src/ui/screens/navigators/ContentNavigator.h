#pragma once

#include "core/Content.h"
#include "ui/common/HistoryScreenNavigator.h"

#include <optional>

class AScreen;

/// Turns a content node into the screen that shows it and shows that screen: a folder's list, a phone
/// stack of lists, a folder column beside a content area, a generic page, a search result, an action's
/// screen or a change-log entry; viewable contents open their full-screen viewer instead. The root's main
/// area, every callout and the navigator screens each hold one, in their own style.
///
/// Screens come from the `ScreenCatalogue` by their id; a screen bound to one folder is registered under
/// its id followed by the folder's id. A list item's `share` on the shown screen comes out as the
/// navigator's own `share`, once.
class ContentNavigator : public HistoryScreenNavigator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasExplicitReturnContent READ hasExplicitReturnContent NOTIFY explicitReturnChanged)
    /// The navigator's height follows the shown screen's implicit height, as a callout's does.
    Q_PROPERTY(bool followsScreenHeight READ followsScreenHeight WRITE setFollowsScreenHeight NOTIFY
                   followsScreenHeightChanged)

public:
    enum class Style {
        /// The phone's lists and the content area beside a folder column.
        None = 0,
        Callout = 1,
        /// The root's main area.
        Folder = 2,
    };
    Q_ENUM(Style)

    static constexpr auto EVENT_SHARE = "share";

    // The ids of the screens that contents pick.
    static constexpr auto MIXED_CONTENT_LIST_SCREEN = "mixedContentListScreen";
    static constexpr auto PHONE_CONTENT_NAVIGATOR_SCREEN = "phoneContentNavigatorScreen";
    static constexpr auto CALLOUT_CONTENT_LIST_SCREEN = "calloutContentListScreen";
    static constexpr auto FOLDER_AND_CONTENT_NAVIGATOR_SCREEN = "folderAndContentNavigatorScreen";
    static constexpr auto COMPLEX_CONTENT_LIST_SCREEN = "complexContentListScreen";
    static constexpr auto FOLDERS_MENU_SCREEN = "foldersMenuScreen";
    static constexpr auto GENERIC_SCREEN = "generic";
    static constexpr auto SEARCH_RESULTS_LIST_SCREEN = "searchResultsListScreen";
    static constexpr auto CHANGE_LOG_ENTRY_SCREEN = "changeLogEntryScreen";
    static constexpr auto COMMON_FILL_IN_SCREEN = "commonFillInScreen";

    /// Which screen shows a content: the catalogue's id, and the id it is registered under (the same,
    /// or followed by the folder's id). None when the content goes elsewhere: an action that acted by
    /// itself, or a content for its viewer, which `pick` does not open.
    struct Pick
    {
        QString screenId;
        QString registeredId;
        /// The content is viewable: `view` opens it, and only what it cannot open shows the fill-in.
        bool viewable = false;
    };

    explicit ContentNavigator(QQuickItem* parent = nullptr);
    ~ContentNavigator() override;

    /// Shows the screen for `content` (none: the fill-in) and answers it; null when the content went to
    /// its viewer or an action acted by itself, and then the screen shown stays. Unless `keepScreens`
    /// or a transition runs, the screens registered before are removed first.
    AScreen* setContent(const ContentPtr& content, Style style = Style::None, bool keepScreens = false);
    /// The decision of `setContent`, without showing anything; it runs an action's own work.
    static std::optional<Pick> pick(const ContentPtr& content, Style style);

    const ContentPtr& content() const { return _content; }
    AScreen* activeContentScreen() const;

    bool hasExplicitReturnContent() const { return _explicitReturn.has_value(); }
    /// Shows again, in its style, what was shown before the current search result, and forgets it.
    void explicitReturn();

    bool followsScreenHeight() const { return _followsScreenHeight; }
    void setFollowsScreenHeight(bool follows);

signals:
    /// A list item on the shown screen asks to share this content.
    void share(const ContentPtr& content);
    void explicitReturnChanged();
    void followsScreenHeightChanged();

private:
    struct Return
    {
        ContentPtr content;
        Style style;
    };

    void followScreenHeight();

    ContentPtr _content;
    std::optional<Return> _explicitReturn;
    bool _followsScreenHeight = false;
    QMetaObject::Connection _screenShare;
    QMetaObject::Connection _screenHeight;
};
