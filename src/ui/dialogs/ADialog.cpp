/*
 * Carries a dialog from `show` to `close` as a pop-up that covers the stage. `show` adds it to the
 * pop-up manager or, while another dialog holds the app, queues it; when the last holder goes,
 * `endHoldIfLast` shows the queue. The focused dialog, the held callouts and the holders are
 * static state that all dialogs share, so both `close` and the destructor must take a dialog out
 * of it. Changes of content or style only set a flag and ask for a polish; `updatePolish` then
 * commits content, then styles, and hands on to the base.
 */
#include "ui/dialogs/ADialog.h"

#include "core/Environment.h"
#include "core/Units.h"
#include "platform/Trace.h"
#include "platform/runtime/Runtime.h"
#include "ui/controls/Avatar.h"
#include "ui/dialogs/DialogEvents.h"
#include "ui/kit/Callout.h"
#include "ui/kit/PopUpManager.h"
#include "ui/kit/Stage.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

#include <QQmlEngine>

#include <cmath>

namespace {

/// The backdrop where the theme gives dialogs no look of their own.
const QColor BACKDROP(0xe1, 0xe1, 0xe1);
const QString KIND = "Dialog";

QPointer<ADialog>& focused()
{
    static QPointer<ADialog> dialog;
    return dialog;
}

/// Callouts that were open when the first dialog showed, with how they closed before.
struct HeldCallout
{
    QPointer<Callout> callout;
    bool closesOnBegan;
    bool closesOnEnded;
};

// The count rises in `holdCallouts` and falls in `release`. The callouts get their own settings
// back only when it is 0 at the end of the release delay.
struct Holding
{
    int shownDialogs = 0;
    QList<HeldCallout> callouts;
};

Holding& holding()
{
    static Holding state;
    return state;
}

/// The dialogs that hold the app, in the order they showed, and those that wait for them.
struct AppHold
{
    QList<QPointer<ADialog>> holders;
    QList<QPointer<ADialog>> waiting;
    // Both connections exist only while the app is held; `added` also tells whether the pop-up
    // manager is being watched yet.
    QMetaObject::Connection added;
    QMetaObject::Connection removed;
};

AppHold& appHold()
{
    static AppHold state;
    return state;
}

/// Above the z that the pop-up manager gives any of its pop-ups.
constexpr qreal HOLDING_Z = 1e6;

} // namespace

QUrl ADialog::frameFile()
{
    return moduleFile("Kestrova.Dialogs", "DialogFrame.qml");
}

ADialog::ADialog(QUrl contentView, QQuickItem* parent)
    : AutoSizingControl(KIND, frameFile(), parent)
    , _contentView(std::move(contentView))
{
    focused() = this;
    // The backdrop takes every touch, click and hover, so that nothing beneath sees it.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    // As a focus scope the dialog remembers which of its items had the focus, so
    // `forceActiveFocus` on the dialog gives the keys back to that item.
    setFlag(ItemIsFocusScope);
}

ADialog::~ADialog()
{
    // Before the dialog is half taken apart, so that the view's bindings never see it so.
    delete _contentMade;
    if (focused() == this)
        focused() = nullptr;
    if (_backKeyListener && Runtime::instance())
        Runtime::instance()->keys().stopListening(*_backKeyListener);
    // Does nothing after `close`, which has released already; it matters for a dialog deleted
    // while it shows.
    release();
    AppHold& hold = appHold();
    hold.waiting.removeAll(this);
    // Pointers to this dialog are still set here, since QObject's own destructor clears them
    // later. The hold is looked at only if an entry went, so deleting an ordinary dialog does not
    // announce an end of the hold.
    if (hold.holders.removeAll(this) > 0 || hold.holders.removeAll(nullptr) > 0)
        endHoldIfLast();
}

ADialog* ADialog::focusedDialog()
{
    return focused();
}

bool ADialog::isAppHeld()
{
    const AppHold& hold = appHold();
    return std::any_of(hold.holders.begin(), hold.holders.end(),
                       [](const QPointer<ADialog>& dialog) { return !dialog.isNull(); });
}

void ADialog::show()
{
    PopUpManager* popUps = PopUpManager::current();
    if (!popUps) {
        trace(QString("No stage to show %1 on").arg(metaObject()->className()));
        return;
    }
    if (!_holdsApp && isAppHeld() && !popUps->isPopUp(this)) {
        // It shows, and is announced, once the app is no longer held.
        if (!std::exchange(_isWaiting, true))
            appHold().waiting.append(this);
        return;
    }
    ThemeImages::installFor(Stage::current());
    if (!popUps->isPopUp(this))
        addToStage(popUps);
    emit DialogEvents::instance()->dialogShown(this);
}

void ADialog::addToStage(PopUpManager* popUps)
{
    // Tab stays within the dialog; its own backdrop covers the stage, so no overlay darkens it.
    popUps->addPopUp(this, PopUpManager::Modality::ModalOwnBackdrop, PopUpManager::Placement::AsPlaced);
    setPosition({0, 0});
    connect(popUps, &QQuickItem::widthChanged, this, &ADialog::invalidateSize);
    connect(popUps, &QQuickItem::heightChanged, this, &ADialog::invalidateSize);
    // Set before the callouts are held, because `release` lowers the count only for a dialog
    // marked as shown.
    _isShown = true;
    holdCallouts();
    if (!_holdsApp)
        return;
    AppHold& hold = appHold();
    // Asked before this dialog joins the holders, so that the change is announced for the first
    // holder and not for a second one.
    const bool first = !isAppHeld();
    hold.holders.append(this);
    if (!hold.added) {
        // Bound to `DialogEvents` and not to this dialog: with two holders, the one that connected
        // may close first, and the watch must go on for the other.
        hold.added = connect(popUps, &PopUpManager::popUpAdded, DialogEvents::instance(),
                             [popUps](QQuickItem* added) { keepHoldingDialogsOnTop(popUps, added); });
        hold.removed = connect(popUps, &PopUpManager::popUpRemoved, DialogEvents::instance(),
                               [popUps] { keepHoldingDialogsOnTop(popUps, nullptr); });
    }
    // The first holder was added before the connections were made, so it has to be raised by hand.
    keepHoldingDialogsOnTop(popUps, this);
    if (first)
        emit DialogEvents::instance()->appHeldChanged(true);
}

void ADialog::keepHoldingDialogsOnTop(PopUpManager* popUps, QQuickItem* added)
{
    qreal z = HOLDING_Z;
    ADialog* top = nullptr;
    for (const QPointer<ADialog>& dialog : std::as_const(appHold().holders)) {
        if (!dialog || !popUps->isPopUp(dialog))
            continue;
        // Holders are numbered in the order they showed: three of them get 1000000, 1000001 and
        // 1000002, and the last is on top. The numbers are given anew on each call, so a closed
        // holder leaves no gap.
        dialog->setZ(z++);
        top = dialog;
    }
    // What opened beneath does not take the keys from the dialog on top.
    if (top && added && added != top && !qobject_cast<ADialog*>(added))
        top->forceActiveFocus(Qt::PopupFocusReason);
}

void ADialog::endHoldIfLast()
{
    if (isAppHeld())
        return;
    AppHold& hold = appHold();
    // What is left here are null entries of deleted dialogs.
    hold.holders.clear();
    disconnect(std::exchange(hold.added, {}));
    disconnect(std::exchange(hold.removed, {}));
    emit DialogEvents::instance()->appHeldChanged(false);
    // In the order in which they asked to show.
    for (const QPointer<ADialog>& dialog : std::exchange(hold.waiting, {})) {
        if (!dialog)
            continue;
        // Must be cleared before `show`, which appends a dialog to the queue only when this flag
        // was false.
        dialog->_isWaiting = false;
        dialog->show();
    }
}

void ADialog::close()
{
    if (focused() == this)
        focused() = nullptr;
    // A waiting dialog never became a pop-up, so there is nothing to remove from the stage and it
    // deletes itself.
    if (std::exchange(_isWaiting, false)) {
        appHold().waiting.removeAll(this);
        deleteLater();
        return;
    }
    auto* popUps = qobject_cast<PopUpManager*>(parentItem());
    if (!popUps || !popUps->isPopUp(this))
        return;
    _contentFade.stop();
    _backdropFade.stop();
    _avatarFade.stop();
    _avatarDelay.stop();
    // Ends the size updates from the pop-up manager before the dialog leaves it.
    disconnect(popUps, nullptr, this, nullptr);
    release();
    // It leaves the holders first, so that handling its removal does not raise it again. The
    // result is kept in a local and `endHoldIfLast` is static: nothing after `removePopUp` touches
    // this dialog. The waiting dialogs show only after it has left the stage.
    const bool held = appHold().holders.removeAll(this) > 0;
    popUps->removePopUp(this, true);
    if (held)
        endHoldIfLast();
}

void ADialog::setIcon(const QString& icon)
{
    if (_icon == icon)
        return;
    _icon = icon;
    // The icon decides both whether the avatar shows and how much room the box leaves above its
    // content, hence a styles pass and a new layout.
    invalidateStyles();
    invalidateSize();
    emit iconChanged();
}

QUrl ADialog::iconSource() const
{
    if (_icon.isEmpty())
        return {};
    return QUrl(ThemeImages::address(_icon == ICON_AVATAR ? QString(ICON_LOGIN) : _icon));
}

void ADialog::setContent(QQuickItem* content)
{
    if (_content == content)
        return;
    _content = content;
    _contentInvalid = true;
    invalidateSize();
    emit contentChanged();
}

void ADialog::fadeInContent()
{
    if (!_content)
        return;
    // Runs `commitContent` again with the same item, which stays in its holder and starts once
    // more from opacity 0.
    _contentInvalid = true;
    polish();
}

void ADialog::setBackgroundAlpha(qreal alpha)
{
    if (_backgroundAlpha == alpha)
        return;
    _backgroundAlpha = alpha;
    invalidateStyles();
    emit backgroundAlphaChanged();
}

QColor ADialog::backdropColor() const
{
    return StyleRegistry::instance().lookFor(KIND) ? look().background : BACKDROP;
}

void ADialog::setAlignForKeyboard(bool align)
{
    if (_alignForKeyboard == align)
        return;
    _alignForKeyboard = align;
    invalidateSize();
    emit alignForKeyboardChanged();
}

QUrl ADialog::boxSkin() const
{
    return QUrl(ThemeImages::address(BORDER_SKIN));
}

qreal ADialog::gap() const
{
    return Theme::paddingDialog().vgap();
}

qreal ADialog::buttonGap() const
{
    return Theme::paddingDialog().hgap();
}

bool ADialog::stacksButtons() const
{
    return Environment::isPhone();
}

void ADialog::invalidateStyles()
{
    _stylesInvalid = true;
    polish();
}

void ADialog::onReachedStage()
{
    if (view()) {
        // Above the dialog itself, which takes only what its parts leave: the backdrop's touches.
        view()->setZ(0);
        _contentHolder = view()->findChild<QQuickItem*>("contentHolder");
    }
    _hasIconAtStart = !_icon.isEmpty();
    _avatar = new Avatar(this);
    _avatar->setVisible(false);
    _avatar->setZ(1);
    // Where no listener is made, `keyPressEvent` lets Escape answer in its place.
    if (Runtime* runtime = Runtime::instance(); runtime && Environment::isAndroid())
        _backKeyListener =
            runtime->keys().listen(BACK_KEY_PRIORITY, this, [this](KeyEvent& event) { onKeyDown(event); });
    // Content that was set before the dialog reached the stage wins over the content view.
    if (!_contentView.isEmpty() && !_content) {
        _contentMade = makeChildView(_contentView);
        setContent(_contentMade);
    }
    AutoSizingControl::onReachedStage();
}

void ADialog::measure()
{
    // The whole stage.
    const QQuickItem* stage = parentItem();
    setMeasuredSize(stage ? stage->width() : 0, stage ? stage->height() : 0);
}

void ADialog::updatePolish()
{
    // Each flag is cleared before its commit, so that a request made during the commit is kept for
    // the next pass.
    if (std::exchange(_contentInvalid, false))
        commitContent();
    if (std::exchange(_stylesInvalid, false))
        commitStyles();
    AutoSizingControl::updatePolish();
}

void ADialog::commitContent()
{
    if (!_contentHolder)
        return;
    // Earlier content is only detached, not deleted. `childItems` returns a list of its own, so
    // changing parents does not disturb the loop.
    for (QQuickItem* child : _contentHolder->childItems())
        if (child != _content)
            child->setParentItem(nullptr);
    _contentFade.stop();
    if (!_content)
        return;
    _content->setParentItem(_contentHolder);
    // `layout` reads the implicit height or else the height, so both are watched. Its own
    // `setHeight` may ask for another pass, which ends once the height stays the same. The unique
    // connection keeps a repeated fade of the same item from connecting twice.
    for (const auto signal : {&QQuickItem::implicitHeightChanged, &QQuickItem::heightChanged})
        connect(_content, signal, this, &ADialog::invalidateSize, Qt::UniqueConnection);
    // Transparent but still visible to Qt, so a field can take the focus in `onContentPlaced`.
    _content->setOpacity(0);
    onContentPlaced();
    // The fade holds on to the item it began with and stops touching it once that is deleted.
    const QPointer<QQuickItem> content = _content;
    _contentFade.start(
        CONTENT_FADE, QEasingCurve::OutCubic,
        [content](double progress) {
            if (content)
                content->setOpacity(progress);
        },
        [this] { onContentAppeared(); });
}

void ADialog::commitStyles()
{
    if (!_avatar)
        return;
    _avatarFade.stop();
    _avatarDelay.stop();
    if (_icon == ICON_AVATAR) {
        _avatar->setVisible(true);
        _avatar->load();
        _avatar->setOpacity(0);
        // The avatar stays transparent for 150 ms and then fades in over 250, so it is complete
        // after about 400 ms.
        _avatarDelay.start(std::chrono::milliseconds(150), [this] {
            _avatarFade.start(std::chrono::milliseconds(250), QEasingCurve::OutCubic,
                              [this](double progress) { _avatar->setOpacity(progress); });
        });
    } else {
        _avatar->setVisible(false);
        _avatar->setZ(1);
    }
    _backdropFade.stop();
    const auto setOpacity = [this](qreal opacity) {
        if (_backdropOpacity == opacity)
            return;
        _backdropOpacity = opacity;
        emit backdropOpacityChanged();
    };
    // A full backdrop stands at once, without a fade.
    if (_backgroundAlpha == 1) {
        setOpacity(1);
        return;
    }
    setOpacity(0);
    // Fixed for the whole fade: with a target of 0.5, a progress of 0.4 gives an opacity of 0.2. A
    // new alpha starts another pass from 0.
    const qreal target = _backgroundAlpha;
    _backdropFade.start(BACKDROP_FADE, QEasingCurve::OutCubic,
                        [setOpacity, target](double progress) { setOpacity(target * progress); });
}

const Padding2& ADialog::boxPadding() const
{
    return Theme::paddingDialog();
}

void ADialog::layout()
{
    const Padding2& padding = boxPadding();
    const bool hasIcon = !_icon.isEmpty();
    // An icon that comes later, as on a result screen, gets the room that one from the start has.
    const double top = _hasIconAtStart || hasIcon ? padding.top() : padding.bottom();
    const double width = dip2(720, 560);
    const double innerWidth = std::max(0.0, width - padding.left() - padding.right());
    double contentHeight = 0;
    if (_content) {
        _content->setPosition({padding.left(), top});
        // The width comes before the height is read, since wrapped content gets its implicit
        // height from its width.
        _content->setWidth(innerWidth);
        contentHeight = _content->implicitHeight() > 0 ? _content->implicitHeight() : _content->height();
        _content->setHeight(contentHeight);
    }
    const double naturalHeight = top + contentHeight + padding.bottom();
    const double iosGap = Padding::ios7Gap();
    double y = _alignForKeyboard ? dip(40) + iosGap + (hasIcon ? dip(20) : 0)
                                 : std::round((height() - naturalHeight) / 2);
    // A box taller than the stage keeps its icon in sight, ends at the stage's bottom and scrolls.
    y = std::max(y, hasIcon ? dip(40) + iosGap : iosGap);
    const double boxHeight = std::min(naturalHeight, std::max(0.0, height() - y));
    _box = QRectF(std::round((this->width() - width) / 2), y, width, boxHeight);
    _boxContentHeight = naturalHeight;
    // The icon rises 40 design pixels above the box, which is why the smallest y of a box with an
    // icon is 40 more than the gap.
    _iconRect = QRectF(_box.x() + dip(40), _box.y() - dip(40), dip(180), dip(180));
    if (_avatar) {
        _avatar->setPosition(_iconRect.topLeft() + QPointF(dip(4), dip(4)));
        _avatar->setSize(_iconRect.size() - QSizeF(dip(8), dip(8)));
    }
    emit layoutChanged();
}

void ADialog::onBackKeyPress(KeyEvent& event)
{
    event.markHandled();
}

void ADialog::onKeyDown(KeyEvent& event)
{
    // Only the dialog on top answers: the one beneath waits until it is on top again.
    if (event.key() != Qt::Key_Back || event.isHandled() || !isTopDialog())
        return;
    onBackKeyPress(event);
}

bool ADialog::isTopDialog() const
{
    const auto* popUps = qobject_cast<const PopUpManager*>(parentItem());
    if (!popUps)
        return false;
    // The first dialog in the list decides, and pop-ups of other kinds are passed over. This
    // relies on `popUps` naming the topmost first.
    for (QQuickItem* popUp : popUps->popUps())
        if (auto* dialog = qobject_cast<ADialog*>(popUp))
            return dialog == this;
    return false;
}

void ADialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Where the device has a Back key, Escape has come as one already. Elsewhere it answers as Back
        // but keeps its own key, so that what only a real Back key may do (quit, drop a sign-in) is not done.
        if (!Environment::isAndroid()) {
            KeyEvent back(Qt::Key_Escape, event->modifiers());
            onBackKeyPress(back);
            // An Escape that the dialog leaves unhandled goes on to the items around it.
            event->setAccepted(back.isHandled());
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onReturnKeyPress();
        // Taken even where the subclass does nothing with it, so Return never reaches what lies
        // beneath.
        event->accept();
        return;
    default:
        break;
    }
    AutoSizingControl::keyPressEvent(event);
}

void ADialog::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ADialog::touchEvent(QTouchEvent* event)
{
    event->accept();
}

void ADialog::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void ADialog::holdCallouts()
{
    Holding& state = holding();
    ++state.shownDialogs;
    // The parent must be the pop-up manager by now, so this may run only after `addPopUp`.
    const auto* popUps = qobject_cast<const PopUpManager*>(parentItem());
    for (QQuickItem* popUp : popUps->popUps()) {
        auto* callout = qobject_cast<Callout*>(popUp);
        // A second dialog must not record a held callout again: it would note both settings as
        // false, and the callout would no longer close on touches outside.
        const bool known =
            std::any_of(state.callouts.begin(), state.callouts.end(),
                        [callout](const HeldCallout& held) { return held.callout == callout; });
        if (!callout || !callout->isOpen() || known)
            continue;
        state.callouts.append(
            {callout, callout->closesOnTouchBeganOutside(), callout->closesOnTouchEndedOutside()});
        callout->setClosesOnTouchBeganOutside(false);
        callout->setClosesOnTouchEndedOutside(false);
    }
}

void ADialog::release()
{
    // Counts a dialog down once, though both `close` and the destructor call this.
    if (!std::exchange(_isShown, false))
        return;
    Holding& state = holding();
    --state.shownDialogs;
    // A little later, so that the touch that closed the dialog does not also close the callout.
    Clock::instance()->callLater(CALLOUT_RELEASE, DialogEvents::instance(), [] {
        Holding& state = holding();
        // A dialog opened within the delay keeps the callouts held, and its own release restores
        // them later. With two dialogs open, closing one leaves the count at 1 and changes
        // nothing.
        if (state.shownDialogs > 0)
            return;
        for (const HeldCallout& held : std::exchange(state.callouts, {})) {
            if (!held.callout || !held.callout->isOpen())
                continue;
            held.callout->setClosesOnTouchBeganOutside(held.closesOnBegan);
            held.callout->setClosesOnTouchEndedOutside(held.closesOnEnded);
        }
    });
}
