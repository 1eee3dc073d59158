/*
 * Keeps one process-wide slot for the full-screen viewer and runs each viewer's life around it.
 * Constructing a viewer closes the one in the slot and takes its place; show() hands it to the
 * PopUpManager, and the scene change that itemChange() sees leads to onAddedToStage() or
 * onRemovedFromStage(). close() undoes what show() switched on, empties the slot, removes the
 * viewer and, if a displaced content's id is remembered, schedules its reopening through Clock. A
 * reset cancels that reopening, and a dialog that shows is reported to the current viewer.
 */
#include "ui/popups/AFullScreenPopUp.h"

#include "controllers/PushController.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "net/DownloadQueue.h"
#include "platform/Trace.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/runtime/Runtime.h"
#include "ui/dialogs/ADialog.h"
#include "ui/dialogs/DialogEvents.h"
#include "ui/kit/PopUpManager.h"
#include "ui/kit/Stage.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {

/// The one slot.
struct Slot
{
    QPointer<AFullScreenPopUp> current;
    /// The content to open again when the current viewer closes.
    std::optional<QString> restoreContentId;
    std::optional<Clock::CallId> reopening;
};

Slot& slot()
{
    static Slot state;
    return state;
}

void setAspectRatio(AspectRatio ratio)
{
    Runtime* runtime = Runtime::instance();
    if (runtime && runtime->device().orientation())
        runtime->device().orientation()->setAspectRatio(ratio);
}

void setIdleMode(IdleMode mode)
{
    if (Runtime* runtime = Runtime::instance())
        runtime->lifecycle().setIdleMode(mode);
}

/// What the slot listens to for the whole run.
void listenOnce()
{
    // Each viewer's constructor calls this; without the flag every new viewer would add another
    // set of connections and the handlers would run several times.
    static bool listening = false;
    if (listening)
        return;
    listening = true;
    ViewerSlotEvents* context = ViewerSlotEvents::instance();
    // A reset signs the user out: nothing of the former session opens again over the login dialog.
    QObject::connect(ResetController::instance(), &ResetController::stopping, context, [context] {
        // Read before both are cleared below, so that reopenDropped goes out only when something
        // was waiting.
        const bool dropped = slot().restoreContentId || slot().reopening;
        slot().restoreContentId.reset();
        if (slot().reopening)
            Clock::instance()->cancel(*slot().reopening);
        slot().reopening.reset();
        if (dropped)
            emit context->reopenDropped();
    });
    QObject::connect(DialogEvents::instance(), &DialogEvents::dialogShown, context, [] {
        if (slot().current)
            slot().current->onDialogShow();
    });
}

} // namespace

ViewerSlotEvents* ViewerSlotEvents::instance()
{
    // Made on first use and not deleted here, so it can serve as the context of connections and
    // delayed calls that outlast a single viewer.
    static ViewerSlotEvents* events = new ViewerSlotEvents;
    return events;
}

AFullScreenPopUp::AFullScreenPopUp(QUrl viewSource, QQuickItem* parent)
    : ViewItem("FullScreenPopUp", std::move(viewSource), parent)
{
    listenOnce();
    Slot& state = slot();
    if (AFullScreenPopUp* displaced = state.current) {
        // Asked before close(), which deletes the displaced viewer.
        const std::optional<QString> id = displaced->getRestoredContentId();
        // The displaced viewer's own remembered content is dropped, so that viewers never take turns
        // reopening one another.
        state.restoreContentId.reset();
        displaced->close();
        state.restoreContentId = id;
    } else {
        state.restoreContentId.reset();
    }
    // Set only after the displaced viewer has closed: close() lifts the awake mode and the muting
    // only for the viewer that the slot still names.
    state.current = this;
    setFlag(ItemIsFocusScope);
    // A QQuickItem accepts no mouse buttons by default; without this, presses would go to the
    // items beneath and mousePressEvent() would not run.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

AFullScreenPopUp::~AFullScreenPopUp()
{
    // A newer viewer may hold the slot by now, and its entry must stay.
    if (slot().current == this)
        slot().current = nullptr;
}

AFullScreenPopUp* AFullScreenPopUp::currentInstance()
{
    return slot().current;
}

void AFullScreenPopUp::show()
{
    PopUpManager* popUps = PopUpManager::current();
    if (!popUps) {
        trace(QString("No stage to show %1 on").arg(metaObject()->className()));
        return;
    }
    setIdleMode(IdleMode::KeepAwake);
    if (!Environment::isDesktop())
        PushController::instance()->setMuted(true);
    popUps->addPopUp(this, PopUpManager::Modality::Modeless, PopUpManager::Placement::AsPlaced);
    setPosition({0, 0});
    fitStage();
}

bool AFullScreenPopUp::isShown() const
{
    auto* popUps = qobject_cast<PopUpManager*>(parentItem());
    return popUps && popUps->isPopUp(const_cast<AFullScreenPopUp*>(this));
}

void AFullScreenPopUp::close()
{
    // The flag stops a second run when onClose() or the removal leads back here.
    if (_closing || !isShown())
        return;
    _closing = true;
    onClose();

    Slot& state = slot();
    if (state.current == this) {
        // While downloads run, the device stays awake even without a viewer.
        if (!DownloadQueue::instance()->isRunning())
            setIdleMode(IdleMode::Normal);
        if (Environment::isDesktop()) {
            if (QQuickWindow* shown = window(); shown && shown->windowStates() & Qt::WindowFullScreen)
                shown->showNormal();
        } else {
            PushController::instance()->setMuted(false);
        }
        state.current = nullptr;
    }
    // The removal deletes the viewer, so the steps after it use only the slot and static or free
    // functions, no members.
    if (auto* popUps = qobject_cast<PopUpManager*>(parentItem()))
        popUps->removePopUp(this, true);

    // Example: B displaces A, so the slot holds A's id; closing B opens that content 250 ms later.
    // The id is cleared first, so the viewer that opens then has nothing to bring back in turn.
    if (state.restoreContentId) {
        const ContentPtr content = Content::withId(*state.restoreContentId);
        state.restoreContentId.reset();
        if (state.reopening)
            Clock::instance()->cancel(*state.reopening);
        state.reopening = Clock::instance()->callLater(REOPEN_DELAY, ViewerSlotEvents::instance(), [content] {
            slot().reopening.reset();
            if (content)
                Content::view(content);
            else
                emit ViewerSlotEvents::instance()->reopenDropped();
        });
    } else if (Environment::isPhone()) {
        // Reached only with nothing to reopen; otherwise the phone keeps its free rotation for the
        // viewer to come.
        setAspectRatio(AspectRatio::Portrait);
    }
}

std::optional<QString> AFullScreenPopUp::getRestoredContentId()
{
    return std::nullopt;
}

void AFullScreenPopUp::onNativeMenuBarEvent(const QString& command)
{
    if (command == COMMAND_CLOSE_PRESENTATION)
        close();
}

void AFullScreenPopUp::onAddedToStage()
{
    fitStage();
    if (Environment::isPhone())
        setAspectRatio(AspectRatio::Any);
    emit ViewerSlotEvents::instance()->viewerAdded();
}

void AFullScreenPopUp::onRemovedFromStage()
{
    emit ViewerSlotEvents::instance()->viewerRemoved();
}

void AFullScreenPopUp::onStageResize()
{
    fitStage();
}

void AFullScreenPopUp::itemChange(ItemChange change, const ItemChangeData& data)
{
    ViewItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    Stage* stage = Stage::current();
    // Acts only on the change between no window and a window; a move from one window straight to
    // another runs neither hook, so the two alternate.
    if (data.window && !_onStage) {
        _onStage = true;
        if (stage) {
            connect(stage, &QQuickItem::widthChanged, this, &AFullScreenPopUp::onStageResize);
            connect(stage, &QQuickItem::heightChanged, this, &AFullScreenPopUp::onStageResize);
        }
        onAddedToStage();
    } else if (!data.window && _onStage) {
        _onStage = false;
        if (stage)
            disconnect(stage, nullptr, this, nullptr);
        onRemovedFromStage();
    }
}

void AFullScreenPopUp::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void AFullScreenPopUp::touchEvent(QTouchEvent* event)
{
    event->accept();
}

void AFullScreenPopUp::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void AFullScreenPopUp::fitStage()
{
    if (const Stage* stage = Stage::current())
        setSize(stage->size());
}
