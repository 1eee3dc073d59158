/*
 * Runs the bar above a screen: its title, the buttons its context calls for, and the trash button
 * as a drop target. Taps on filter and search open a callout through the application root, and the
 * button stays picked until that callout closes. Other requests leave as signals for the holding
 * screen, apart from adding, which goes to the root directly. Drag signals start and stop a pulse
 * of the trash icon, while entering, leaving and dropping scale and tint the dragged view. The two
 * effects run on separate tweens.
 */
#include "ui/screens/base/SubHeader.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "ui/common/DragNotifier.h"
#include "ui/controls/ToolTip.h"
#include "ui/kit/Callout.h"
#include "ui/kit/DragManager.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/FittedImageLoader.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Both members are resource names, not texts to show: the label is looked up as a string and the
// icon as a theme image.
struct ButtonFace
{
    const char* label;
    const char* icon;
};

const QHash<QString, ButtonFace>& faces()
{
    // Built on the first call and shared by all bars. A new button needs a row here, or its label
    // and icon come out empty.
    static const QHash<QString, ButtonFace> table = {
        {SubHeader::BUTTON_GRID, {"sub_header_button_grid", "sub_header_icon_grid"}},
        {SubHeader::BUTTON_LIST, {"sub_header_button_list", "sub_header_icon_list"}},
        {SubHeader::BUTTON_FILTER, {"sub_header_button_filter", "sub_header_icon_filter"}},
        {SubHeader::BUTTON_SEARCH, {"sub_header_button_search", "sub_header_icon_search"}},
        {SubHeader::BUTTON_ADD, {"sub_header_button_add", "sub_header_icon_add"}},
        {SubHeader::BUTTON_SAVE, {"sub_header_button_save", "sub_header_icon_save"}},
        {SubHeader::BUTTON_TRASH, {"sub_header_button_delete", "sub_header_icon_trash"}},
    };
    return table;
}

} // namespace

SubHeader::SubHeader(const QString& context, QQuickItem* parent)
    : AutoSizingControl(KIND, moduleFile("Kestrova.Screens.Base", "SubHeaderView.qml"), parent)
    , _context(context)
{
    DragNotifier* drags = DragNotifier::instance();
    connect(drags, &DragNotifier::dragStart, this, &SubHeader::onDragStart);
    connect(drags, &DragNotifier::dragComplete, this, &SubHeader::onDragComplete);
    setImplicitHeight(dip(HEIGHT));
}

SubHeader::~SubHeader() = default;

void SubHeader::setTitle(const QString& title)
{
    if (_title == title)
        return;
    _title = title;
    emit titleChanged();
}

void SubHeader::setIsBackButtonVisible(bool visible)
{
    if (_isBackButtonVisible == visible)
        return;
    _isBackButtonVisible = visible;
    emit stateChanged();
}

void SubHeader::setContext(const QString& context)
{
    if (_context == context)
        return;
    _context = context;
    emit stateChanged();
}

void SubHeader::setRequestedViewMode(const QString& mode)
{
    // Any value other than the list mode counts as grid, so an unknown mode cannot reach the
    // listeners. Asking for the mode already set sends no signal.
    const QString taken = mode == LAYOUT_MODE_LIST ? LAYOUT_MODE_LIST : LAYOUT_MODE_GRID;
    if (_requestedViewMode == taken)
        return;
    _requestedViewMode = taken;
    emit stateChanged();
    emit requestLayoutChange(taken);
}

QStringList SubHeader::buttonsFor(const QString& context)
{
    // Custom presentations are made only where the edition offers them.
    const bool add = Environment::config().useIndividual;
    // An unknown context keeps the list empty and shows no buttons. For the list context without
    // `useIndividual`, the result is grid, list, filter and search.
    QStringList buttons;
    if (context == CONTEXT_LIST)
        buttons = {BUTTON_GRID, BUTTON_LIST, BUTTON_FILTER, BUTTON_SEARCH, BUTTON_ADD};
    else if (context == CONTEXT_DEFAULT || context == CONTEXT_SHARE)
        buttons = {BUTTON_SEARCH, BUTTON_ADD};
    else if (context == CONTEXT_PRESENTATION_EDITOR)
        buttons = {BUTTON_SAVE, BUTTON_TRASH};
    if (!add)
        buttons.removeAll(BUTTON_ADD);
    return buttons;
}

QColor SubHeader::backgroundColor() const
{
    return QColor::fromRgb(Resource::color("sub_header_background"));
}

QString SubHeader::backIcon() const
{
    return ThemeImages::address("sub_header_icon_back_up");
}

QString SubHeader::backIconDown() const
{
    return ThemeImages::address("sub_header_icon_back_down");
}

QString SubHeader::backLabel() const
{
    return Resource::string("dialog_button_back");
}

qreal SubHeader::titleGap() const
{
    return Theme::paddingContentList().left();
}

QString SubHeader::labelOf(const QString& button)
{
    const auto face = faces().constFind(button);
    return face == faces().cend() ? QString() : Resource::string(face->label);
}

QString SubHeader::iconOf(const QString& button)
{
    const auto face = faces().constFind(button);
    return face == faces().cend() ? QString() : ThemeImages::address(face->icon);
}

void SubHeader::measure()
{
    // The width is taken as given; the bar decides just its height.
    setMeasuredSize(width(), dip(HEIGHT));
}

void SubHeader::showTrashToolTip()
{
    // The button is found by its object name, which the view must keep for the tooltip to appear.
    // A missing or hidden button is passed over.
    if (auto* button = findChild<QQuickItem*>("trashButton"); button && button->isVisible())
        ToolTip::show("trash_button_tooltip", button);
}

void SubHeader::tapBack()
{
    // The signal is held back while the button is not shown, even if the view still delivers a
    // tap.
    if (backButtonShown())
        emit back();
}

void SubHeader::tapFilter(QQuickItem* button)
{
    openCallout(Pick::Filter, button);
}

void SubHeader::tapSearch(QQuickItem* button)
{
    openCallout(Pick::Search, button);
}

void SubHeader::tapAdd()
{
    // The editor replaces the screen that holds this bar, which must not go while its button's handler
    // runs: the editor opens once the tap has been served.
    Clock::instance()->callLater(0ms, QCoreApplication::instance(), [] {
        if (ShellRoot* root = ShellRoot::instance())
            root->delegateContent(Content::createAction("editor"));
    });
}

void SubHeader::openCallout(Pick pick, QQuickItem* button)
{
    // A button that is still picked has its callout open, so a second tap does nothing.
    if ((pick == Pick::Filter ? _filterSelected : _searchSelected))
        return;
    ShellRoot* root = ShellRoot::instance();
    if (!root)
        return;
    // Picked before the root is called, so a repeated request during that call is already turned
    // away by the check above.
    setPicked(pick, true);
    Delegation how;
    how.useCallout = true;
    // A call without a button anchors the callout to the whole bar.
    how.calloutTarget = button ? button : this;
    const ContentPtr action = pick == Pick::Filter ? Content::createAction("filter", "callout_header_filter")
                                                   : Content::createAction("search", "callout_header_search");
    Callout* callout = root->delegateContent(action, how);
    // Where no callout opened (on phones the form shows in the main area), nothing is left to release
    // the button later.
    if (!callout) {
        setPicked(pick, false);
        return;
    }
    // The bar is the connection's context, so a callout that closes after the bar is gone calls
    // nothing.
    connect(callout, &Callout::closed, this, [this, pick] { setPicked(pick, false); });
}

void SubHeader::setPicked(Pick pick, bool selected)
{
    // A reference to one of the two flags lets both buttons share the same comparison and signal.
    bool& picked = pick == Pick::Filter ? _filterSelected : _searchSelected;
    if (picked == selected)
        return;
    picked = selected;
    emit stateChanged();
}

void SubHeader::trashDragEnter()
{
    // False means that nothing is being dragged, so there is nothing to tint either.
    if (!scaleDragView(DROP_SCALE, DROP_SHRINK_TIME, QEasingCurve::OutBounce))
        return;
    tintDragView(QColor::fromRgb(Resource::color("sub_header_background")));
}

void SubHeader::trashDragExit()
{
    if (!scaleDragView(1, DROP_GROW_TIME, QEasingCurve::OutQuad))
        return;
    tintDragView(Qt::white);
}

void SubHeader::trashDragDrop(const QVariant& item)
{
    QQuickItem* view = DragManager::instance()->dragView();
    if (!view)
        return;
    // The tween stops before the scale is reset, since a later step would overwrite the 1. The
    // view has its normal look back before listeners hear of the drop and act on the item.
    _dragTween.stop();
    tintDragView(Qt::white);
    view->setScale(1);
    _dragView = nullptr;
    emit trash(item);
}

bool SubHeader::scaleDragView(double scale, Clock::Duration duration, QEasingCurve easing)
{
    QQuickItem* view = DragManager::instance()->dragView();
    if (!view)
        return false;
    _dragTween.stop();
    _dragView = view;
    // Starting at the current scale avoids a jump when the pointer leaves before the shrinking has
    // ended. From 0.8 back to 1, a progress of 0.5 gives 0.8 + 0.2 * 0.5 = 0.9.
    const double from = view->scale();
    _dragTween.start(duration, std::move(easing), [this, from, scale](double progress) {
        // Checked at each step because the view can be let go while the tween is still running.
        if (_dragView)
            _dragView->setScale(from + (scale - from) * progress);
    });
    return true;
}

void SubHeader::tintDragView(const QColor& color)
{
    // Just a picture loader can be tinted. Another kind of view, or none, is left as it is.
    if (auto* picture = qobject_cast<FittedImageLoader*>(DragManager::instance()->dragView()))
        picture->setColor(color);
}

void SubHeader::onDragStart(const QString& format)
{
    // Drags of other formats cannot end in the trash, so the icon stays still for them.
    if (format == TRASH_DRAG_FORMAT)
        pulse(true);
}

void SubHeader::onDragComplete()
{
    // The pulse restarts itself, so it has to be stopped before the icon is made opaque again;
    // otherwise its next step would change the opacity.
    _pulse.stop();
    setTrashIconOpacity(1);
}

void SubHeader::pulse(bool fading)
{
    // Each run starts at the present opacity and, when it ends, starts the opposite one, so the
    // icon fades and returns until `onDragComplete` stops it. With a `PULSE_ALPHA` of 0.4, a fade
    // from 1 passes 0.7 halfway.
    const double from = _trashIconOpacity;
    const double to = fading ? PULSE_ALPHA : 1;
    _pulse.start(
        PULSE_TIME, QEasingCurve::Linear,
        [this, from, to](double progress) { setTrashIconOpacity(from + (to - from) * progress); },
        [this, fading] { pulse(!fading); });
}

void SubHeader::setTrashIconOpacity(qreal opacity)
{
    // Steps that differ by no more than rounding send no signal to the view.
    if (qFuzzyCompare(_trashIconOpacity, opacity))
        return;
    _trashIconOpacity = opacity;
    emit trashIconOpacityChanged();
}
