#pragma once

#include "platform/runtime/KeyDispatcher.h"
#include "ui/screens/base/ASubHeaderNavigatorScreen.h"

#include <QStringList>

#include <optional>

class AScreen;
class ContentNavigator;
class FoldersMenuScreen;
class SubHeader;

/// How tablets and desktops show a folder of the main area: under the sub header, a column at the left
/// with the sub-folders of the folder and, right of it, the folder's own contents in a content navigator
/// of its own. A tap on a folder in the column walks down, the sub header's back button walks up, and the
/// Back key returns through the folders visited. A share from the content area slides the share panel in
/// from the right, beside the list, which then shows rows.
class FolderAndContentNavigatorScreen : public ASubHeaderNavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSharing READ isSharing NOTIFY sharingChanged)

public:
    static constexpr auto ID = "folderAndContentNavigatorScreen";
    /// The content area's width while sharing, in column widths.
    static constexpr double SHARING_WIDTH_LANDSCAPE = 1.5;
    static constexpr double SHARING_WIDTH_PORTRAIT = 1.75;

    explicit FolderAndContentNavigatorScreen(QQuickItem* parent = nullptr);

    ContentNavigator* contentNavigator() const { return _contentNavigator; }
    AScreen* shareScreen() const { return _shareScreen; }
    /// The bar; null until the screen has reached the stage.
    SubHeader* bar() const;
    /// The folder column shown, or null.
    FoldersMenuScreen* column() const;

    /// Ids of the folders visited, one per move that changed the parent.
    const QStringList& contentIdHistory() const { return _contentIdHistory; }
    bool isSharing() const { return _isSharing; }

    /// Opens the share panel for `content`; nothing when it shows that content already.
    void showShareScreen(const ContentPtr& content);
    void hideShareScreen();

signals:
    void sharingChanged();

protected:
    QString subHeaderContext() const override;
    void commitData() override;
    void commitLayout() override;
    void onBack() override;
    void onRequestLayoutChange(const QString& layout) override;

private:
    void onBackKey(KeyEvent& event);
    void onFolderPicked(const ContentPtr& folder);
    /// Tells the content area's screen to show tiles or rows.
    static void requestLayout(QQuickItem* screen, const QString& mode);

    ContentNavigator* _contentNavigator;
    AScreen* _shareScreen = nullptr;
    QStringList _contentIdHistory;
    bool _isSharing = false;
    std::optional<QString> _savedViewMode;
};
