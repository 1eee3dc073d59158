#pragma once

#include "ui/screens/lists/ComplexContentListScreen.h"

#include <QPointer>

#include <optional>

class AScreen;
class KeyEvent;
class SubHeader;

/// The results of a tag search on tablets and desktops: the grid of its base under a sub header of its
/// own that counts the results, filtered by type and sorted by the shared filter. An item's share opens
/// the share form as a panel beside the narrowed list, in rows while it is open; on Android the Back key
/// closes that panel first.
class SearchResultsListScreen : public ComplexContentListScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSharing READ isSharing NOTIFY sharingChanged)

public:
    static constexpr auto ID = "searchResultsListScreen";
    /// The number resources by which the width is divided for the list beside the open panel.
    static constexpr auto WEIGHT_LANDSCAPE = "sub_menu_weight_landscape";
    static constexpr auto WEIGHT_PORTRAIT = "sub_menu_weight_portrait";
    /// The list's share of the width where the weights are missing or 0.
    static constexpr double DEFAULT_WEIGHT = 2;

    explicit SearchResultsListScreen(QQuickItem* parent = nullptr);
    ~SearchResultsListScreen() override;

    void setContent(ContentPtr content) override;
    /// The search's hits, before the type filter and deleted ones too; none without a search result.
    const std::optional<ContentList>& searchResults() const { return _searchResults; }
    /// The sub header's title: the number of all hits that are not deleted.
    const QString& title() const { return _title; }

    bool isSharing() const { return _isSharing; }
    SubHeader* subHeader() const { return _subHeader; }
    /// The panel's screen; none where the app has no share form.
    AScreen* shareScreen() const { return _shareScreen; }

    /// Opens the panel for a content; another content replaces the one shown.
    void showShareScreen(const ContentPtr& content);
    void hideShareScreen();

signals:
    void sharingChanged();

protected:
    void onReachedStage() override;
    ContentList listContents() const override;
    QAbstractItemModel* createDataProvider() override;
    void commitData() override;
    void commitLayout() override;
    QRectF listArea() const override;
    void onShare(const ContentPtr& content, QQuickItem* item) override;

private:
    void onKeyDown(KeyEvent& event);
    double listWidth() const;

    std::optional<ContentList> _searchResults;
    QString _title;
    SubHeader* _subHeader = nullptr;
    QPointer<AScreen> _shareScreen;
    ContentPtr _shared;
    bool _isSharing = false;
    QString _savedViewMode = VIEW_MODE_GRID;
    std::optional<quint64> _backKeyListener;
};
