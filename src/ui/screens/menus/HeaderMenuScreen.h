#pragma once

#include "core/Content.h"
#include "ui/kit/Tween.h"
#include "ui/kit/ViewItem.h"

#include <QWindow>

#include <functional>

class Callout;
class MenuListModel;
Q_MOC_INCLUDE("ui/renderers/MenuListModel.h")

/// The menu bar across the top of tablets and desktops: the header contents, aligned to its right edge.
/// A tap opens most entries in a callout under the entry, a web link in its viewer; an action that acts
/// by itself just runs. A second tap on the open entry closes its callout. Its favourites entry takes the
/// contents dragged onto it as favourites.
class HeaderMenuScreen : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MenuListModel* model READ model CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)

public:
    static constexpr double BAR_HEIGHT = 100;
    static constexpr Clock::Duration SHRINK_TIME = 500ms;
    static constexpr Clock::Duration GROW_TIME = 250ms;
    static constexpr double SHRUNK_SCALE = 0.35;

    /// Runs a named action text; true when it acted by itself and names no screen to show.
    using ActionHandler = std::function<bool(const QString& actionText)>;

    explicit HeaderMenuScreen(QQuickItem* parent = nullptr);
    ~HeaderMenuScreen() override;

    /// The named actions of the app, which the shell installs. Without one every action entry opens in
    /// its callout, where the navigator runs it.
    static void setActionHandler(ActionHandler handler);

    /// Clears the bar's selection.
    void removeSelection();

    MenuListModel* model() const { return _model; }
    QColor backgroundColor() const { return Qt::white; }

protected:
    /// Notes whether a press while a callout is open lands on the open entry.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updatePolish() override;
    void onReachedStage() override;

private:
    void onListSelection();
    void watchCallout(Callout* callout);
    void onFavoriteEnter(const ContentPtr& content);
    void onFavoriteExit();
    void onFavoriteDrop(const ContentPtr& content);
    /// Tweens the drag view's scale towards `scale`.
    void scaleDragView(double scale, Clock::Duration duration);

    MenuListModel* _model;
    ContentPtr _lastSelected;
    /// The entry whose callout a press on that very entry closed: the tap that ends the press only
    /// closes, as a second tap does.
    ContentPtr _closedByPress;
    bool _pressOnOpenEntry = false;
    QPointer<QWindow> _watchedWindow;
    QPointer<Callout> _callout;
    QPointer<QQuickItem> _dragView;
    Tween _dragTween;
    bool _filled = false;
};
