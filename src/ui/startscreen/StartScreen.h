#pragma once

#include "core/Content.h"
#include "ui/kit/ViewItem.h"
#include "ui/startscreen/StartScreenTileData.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <optional>

class AStartScreenTile;
class KeyEvent;

/// The page of tiles that greets the user after each login: a header with the edition's picture, and
/// below it a body that scrolls vertically with image tiles and action tiles, each leading to a content of
/// the library or to a named action. The root shows it over its whole layout as a modeless pop-up and
/// takes it away again; the start screen asks for that itself when the user went somewhere beneath it,
/// on the Back key and on a tap on the header picture.
///
/// The start-screen data of the current login is class data: `init` replaces it, and every start screen
/// made afterwards shows it.
class StartScreen : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerImage READ headerImage CONSTANT)
    Q_PROPERTY(double headerHeight READ headerHeight CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor headerColor READ headerColor CONSTANT)

public:
    static constexpr auto KIND = "StartScreen";
    static constexpr auto SCHEME_APP = "app";
    static constexpr auto SCHEME_ACTION = "action";

    explicit StartScreen(QQuickItem* parent = nullptr);
    ~StartScreen() override;

    /// One language's start-screen data ("layout" with its "headerimage", "tiles", "actionTiles"), or none
    /// to clear it. Members of another shape count as absent, and so do tiles that are not objects.
    static void init(const std::optional<QVariant>& data);
    /// At least one image tile or action tile.
    static bool isAvailable();
    static const QList<StartScreenTileData>& tiles() { return _tiles; }
    static const QList<StartScreenTileData>& actionTiles() { return _actionTiles; }

    /// The address of the header picture's file; empty without one.
    QString headerImage() const;
    double headerHeight() const { return _headerHeight; }
    const QColor& backgroundColor() const { return _backgroundColor; }
    const QColor& headerColor() const { return _headerColor; }

    /// The scrolling body that holds the tiles; none before the view stands.
    QQuickItem* body() const { return _body; }

    /// Follows a tapped tile's record; `tile` anchors a callout.
    void openTile(const StartScreenTileData& data, QQuickItem* tile);

    /// The header picture's width at the header's height in the picture's own proportions; as wide as
    /// high while its size is not known.
    Q_INVOKABLE double headerImageWidth(double pictureWidth, double pictureHeight) const;
    /// The view tells where its body and header picture are.
    Q_INVOKABLE void attachBody(QQuickItem* body);
    /// The header picture was tapped.
    Q_INVOKABLE void close();

signals:
    /// A tile leads to a folder below the root's first level: on tablets and desktops the start screen
    /// shows the folder's parent, and the folder column that opens for it is to select this folder.
    void folderSelectionForced(const ContentPtr& folder);

protected:
    void onReachedStage() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void listen();
    void stopListening();
    void onStageResize();
    void redraw();
    void onBackKey(KeyEvent& event);

    static inline std::optional<QString> _headerImageKey;
    static inline QList<StartScreenTileData> _tiles;
    static inline QList<StartScreenTileData> _actionTiles;

    double _headerHeight;
    QColor _backgroundColor;
    QColor _headerColor;
    QPointer<QQuickItem> _body;
    /// The stage, as the item whose size the screen takes: the screen lets go of it while the stage is
    /// being destroyed, when it is an item no more than that.
    QPointer<QQuickItem> _stage;
    std::optional<quint64> _keyListener;
    bool _invalid = true;
};
