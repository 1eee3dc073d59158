#pragma once

#include "platform/Timer.h"
#include "ui/controls/AutoSizingControl.h"
#include "ui/kit/Tween.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

class Callout;

/// The bar across the top of the content screens of tablets and desktops (and of the generic page on
/// every device): a back button, the screen's title in upper case and a row of command buttons that its
/// context chooses. The filter and search buttons open their callouts themselves and the add button opens
/// the editor; everything else is told to the owning screen by the signals below. The trash button takes
/// the slides dragged out of the editor's slide grid, and pulses while one is dragged.
///
/// It is `HEIGHT` design pixels high; its owner gives it its width.
class SubHeader : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    /// The title as the bar shows it, upper-cased.
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY titleChanged)
    Q_PROPERTY(
        bool isBackButtonVisible READ isBackButtonVisible WRITE setIsBackButtonVisible NOTIFY stateChanged)
    /// Whether the back button shows now: asked for, and not in the share context.
    Q_PROPERTY(bool backButtonShown READ backButtonShown NOTIFY stateChanged)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY stateChanged)
    Q_PROPERTY(
        QString requestedViewMode READ requestedViewMode WRITE setRequestedViewMode NOTIFY stateChanged)
    /// The names of the command buttons that the context shows, left to right.
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY stateChanged)
    Q_PROPERTY(bool filterSelected READ filterSelected NOTIFY stateChanged)
    Q_PROPERTY(bool searchSelected READ searchSelected NOTIFY stateChanged)
    Q_PROPERTY(qreal trashIconOpacity READ trashIconOpacity NOTIFY trashIconOpacityChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString backIcon READ backIcon CONSTANT)
    Q_PROPERTY(QString backIconDown READ backIconDown CONSTANT)
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)
    Q_PROPERTY(qreal titleGap READ titleGap CONSTANT)
    Q_PROPERTY(QString dropFormat READ dropFormat CONSTANT)

public:
    static constexpr auto KIND = "SubHeader";
    static constexpr double HEIGHT = 100;

    static constexpr auto EVENT_BACK = "back";
    static constexpr auto EVENT_TRASH = "trash";
    static constexpr auto EVENT_TRASH_REQUESTED = "trashRequested";
    static constexpr auto EVENT_SAVE = "save";
    static constexpr auto EVENT_REQUEST_LAYOUT_CHANGE = "requestLayoutChange";

    /// The generic page.
    static constexpr auto CONTEXT_DEFAULT = "default";
    /// The folder and search-result lists.
    static constexpr auto CONTEXT_LIST = "list";
    static constexpr auto CONTEXT_PRESENTATION_EDITOR = "editor";
    /// A share panel beside the list, and the fill-in screen.
    static constexpr auto CONTEXT_SHARE = "share";

    static constexpr auto LAYOUT_MODE_GRID = "grid";
    static constexpr auto LAYOUT_MODE_LIST = "list";

    // The command buttons, as `buttons` names them.
    static constexpr auto BUTTON_GRID = "grid";
    static constexpr auto BUTTON_LIST = "list";
    static constexpr auto BUTTON_FILTER = "filter";
    static constexpr auto BUTTON_SEARCH = "search";
    static constexpr auto BUTTON_ADD = "add";
    static constexpr auto BUTTON_SAVE = "save";
    static constexpr auto BUTTON_TRASH = "trash";

    /// The drag format that the trash button takes: a slide of the editor's grid.
    static constexpr auto TRASH_DRAG_FORMAT = "slideIndividual";
    /// The trash icon's lowest alpha while it pulses, and the time of one way.
    static constexpr double PULSE_ALPHA = 0.25;
    static constexpr Clock::Duration PULSE_TIME = 500ms;
    static constexpr double DROP_SCALE = 0.5;
    static constexpr Clock::Duration DROP_SHRINK_TIME = 500ms;
    static constexpr Clock::Duration DROP_GROW_TIME = 250ms;

    explicit SubHeader(const QString& context = CONTEXT_LIST, QQuickItem* parent = nullptr);
    ~SubHeader() override;

    const QString& title() const { return _title; }
    void setTitle(const QString& title);
    QString shownTitle() const { return _title.toUpper(); }
    bool isBackButtonVisible() const { return _isBackButtonVisible; }
    void setIsBackButtonVisible(bool visible);
    bool backButtonShown() const { return _isBackButtonVisible && _context != CONTEXT_SHARE; }
    const QString& context() const { return _context; }
    void setContext(const QString& context);
    const QString& requestedViewMode() const { return _requestedViewMode; }
    /// "list" or "grid" (anything else counts as "grid"); a change announces `requestLayoutChange`.
    void setRequestedViewMode(const QString& mode);

    /// The buttons of a context, left to right; none for an unknown context.
    static QStringList buttonsFor(const QString& context);
    QStringList buttons() const { return buttonsFor(_context); }
    bool filterSelected() const { return _filterSelected; }
    bool searchSelected() const { return _searchSelected; }
    qreal trashIconOpacity() const { return _trashIconOpacity; }

    QColor backgroundColor() const;
    QString backIcon() const;
    QString backIconDown() const;
    QString backLabel() const;
    qreal titleGap() const;
    QString dropFormat() const { return TRASH_DRAG_FORMAT; }

    /// A button's label and picture, by its name in `buttons`.
    Q_INVOKABLE static QString labelOf(const QString& button);
    Q_INVOKABLE static QString iconOf(const QString& button);

    /// Shows "trash_button_tooltip" in a callout at the trash button.
    Q_INVOKABLE void showTrashToolTip();

    // The view's buttons report here; `button` is the one tapped, for the callouts that point at it.
    Q_INVOKABLE void tapBack();
    Q_INVOKABLE void tapGrid() { setRequestedViewMode(LAYOUT_MODE_GRID); }
    Q_INVOKABLE void tapList() { setRequestedViewMode(LAYOUT_MODE_LIST); }
    Q_INVOKABLE void tapFilter(QQuickItem* button);
    Q_INVOKABLE void tapSearch(QQuickItem* button);
    Q_INVOKABLE void tapAdd();
    Q_INVOKABLE void tapTrash() { emit trashRequested(); }
    Q_INVOKABLE void tapSave() { emit save(); }
    // The trash button's drop target.
    Q_INVOKABLE void trashDragEnter();
    Q_INVOKABLE void trashDragExit();
    Q_INVOKABLE void trashDragDrop(const QVariant& item);

signals:
    void back();
    /// A slide was dropped on the trash button.
    void trash(const QVariant& item);
    void trashRequested();
    void save();
    /// "grid" or "list".
    void requestLayoutChange(const QString& mode);
    void titleChanged();
    void stateChanged();
    void trashIconOpacityChanged();

protected:
    void measure() override;

private:
    enum class Pick { Filter, Search };
    void openCallout(Pick pick, QQuickItem* button);
    void setPicked(Pick pick, bool selected);
    void onDragStart(const QString& format);
    void onDragComplete();
    void pulse(bool fading);
    void setTrashIconOpacity(qreal opacity);
    /// Scales the drag view from where it stands; false when there is no drag view.
    bool scaleDragView(double scale, Clock::Duration duration, QEasingCurve easing);
    void tintDragView(const QColor& color);

    QString _title;
    QString _context;
    QString _requestedViewMode = LAYOUT_MODE_GRID;
    bool _isBackButtonVisible = false;
    bool _filterSelected = false;
    bool _searchSelected = false;
    qreal _trashIconOpacity = 1;
    Tween _pulse;
    Tween _dragTween;
    QPointer<QQuickItem> _dragView;
};
