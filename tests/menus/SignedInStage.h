#pragma once

#include "screensupport/RecordingShellRoot.h"
#include "support/LibraryServer.h"
#include "support/RecordingUserInterface.h"
#include "ui/AppStage.h"

#include <QQuickItem>

#include <memory>

/// The app's stage on a device, with "anna.lind" signed in against the local library server: the sample
/// library's content tree, texts and pictures, as a login leaves them. A recording root stands in for the
/// application root.
class SignedInStage
{
public:
    explicit SignedInStage(const QString& device = "desktop", const QString& appId = "com.kestrova");
    ~SignedInStage();

    /// Puts `item` on the stage at that place and size, and settles the stage.
    template <typename T>
    T* place(T* item, QRectF rect)
    {
        app.scene().add(item);
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        settle();
        return item;
    }
    void settle() { app.settle(); }
    /// Moves the frozen clock on until `condition` holds, or a minute of real time went by.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition);

    LibraryServer server;
    AppStage app;
    RecordingUserInterface userInterface;
    RecordingShellRoot root;
};

/// Signs "anna.lind" in with the running edition's server, started here into `server`, waits until the
/// library's files are on the device and builds the theme from the login's resources: what a login leaves,
/// for tests that run no clock of their own.
void signInToEditionServer(std::unique_ptr<LibraryServer>& server);

/// The item of that object name among the items under `root`, made by a list or a repeater too; the test
/// fails when there is none.
QQuickItem* itemNamed(const QQuickItem* root, const QString& objectName);
/// The renderers that a list shows, by their items' order.
QList<QQuickItem*> renderersOf(const QQuickItem* list);
/// Where each of those shows its item's title: "label" of the renderer.
QStringList labelsOf(const QQuickItem* list);
