#pragma once

#include "platform/Clock.h"
#include "ui/kit/ViewItem.h"

#include <QPointer>

#include <optional>

/// The base of every full-screen content viewer, and the app's one viewer slot: at most one viewer is
/// current. Making a viewer closes the current one and remembers the content it showed; when the new one
/// closes, that content opens again a moment later, through the ordinary way of opening a content. While a
/// viewer is open the device stays awake, push messages wait on mobile devices, the desktop menu bar shows
/// its presentation menu and phones may turn freely.
class AFullScreenPopUp : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AFullScreenPopUp is a base class")

public:
    static constexpr Clock::Duration REOPEN_DELAY = std::chrono::milliseconds(250);
    /// The desktop menu bar's command that closes the viewer.
    static constexpr auto COMMAND_CLOSE_PRESENTATION = "closePresentation";

    ~AFullScreenPopUp() override;

    /// The current viewer, or null.
    static AFullScreenPopUp* currentInstance();

    /// Opens the viewer over the stage.
    void show();
    /// Closes the viewer, removes and deletes it, then opens the content that it had displaced; a viewer
    /// that is not shown stays as it is.
    void close();
    bool isShown() const;

    /// The content to open again when a newer viewer displaces this one; none for none.
    virtual std::optional<QString> getRestoredContentId();
    /// A dialog shows over this viewer while it is current.
    virtual void onDialogShow() {}
    /// A command of the desktop menu bar.
    virtual void onNativeMenuBarEvent(const QString& command);

protected:
    /// `viewSource` is the viewer's view; the viewer becomes current at once.
    explicit AFullScreenPopUp(QUrl viewSource, QQuickItem* parent = nullptr);

    /// The viewer's own steps of closing, before it leaves the stage; an override calls the base's last.
    virtual void onClose() {}
    virtual void onAddedToStage();
    virtual void onRemovedFromStage();
    virtual void onStageResize();

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    // The viewer covers the stage: what none of its parts takes stops here, never reaching the screens
    // beneath (a tap on a frozen page would open a start-screen tile under it).
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitStage();

    bool _closing = false;
    bool _onStage = false;
};

/// What the rest of the app hears of the viewer slot: the desktop menu bar shows its presentation menu
/// while a viewer is on the stage and sends its commands to `AFullScreenPopUp::currentInstance()`.
class ViewerSlotEvents : public QObject
{
    Q_OBJECT

public:
    static ViewerSlotEvents* instance();

signals:
    /// A viewer reached the stage.
    void viewerAdded();
    /// A viewer left it.
    void viewerRemoved();
    /// The displaced viewer's content will not open again: a reset dropped it, or it is gone.
    void reopenDropped();

private:
    ViewerSlotEvents() = default;
};
