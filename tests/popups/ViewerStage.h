#pragma once

#include "core/UserInterface.h"
#include "platform/runtime/Runtime.h"
#include "quicksupport/QuickScene.h"
#include "screensupport/RecordingShellRoot.h"
#include "support/LibraryServer.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"
#include "ui/kit/Callout.h"

#include <QPointer>

#include <memory>

class AWebViewPopUp;
class Callout;

/// The app's user interface as the shell gives it to the services, with the named action "url" that the
/// viewers use; the actions it ran are kept.
class ViewerUserInterface : public DialogUserInterface
{
public:
    ViewerUserInterface();
    ~ViewerUserInterface() override;

    void openViewer(const ViewerRequest& request) override;
    bool isViewerOpen() const override;
    void closeViewer() override;
    void runAction(const QString& actionText) override;
    void showAlert(const UserMessage& message, std::function<void()> ok = {}) override;

    QStringList actions;
    QStringList alerts;
};

/// The root as the viewers' tool bars reach it: the effects list opens in a real callout at its button;
/// every delegation is kept.
class CalloutShellRoot : public RecordingShellRoot
{
public:
    Callout* delegateContent(const ContentPtr& content, const Delegation& how) override;
    bool closeCallout() override;
    Callout* activeCallout() const override { return callout; }

    QPointer<Callout> callout;
};

/// What a viewer's page did: how often it loaded, and the calls it made, as "function parameter".
class PageWatch
{
public:
    explicit PageWatch(AWebViewPopUp* viewer);

    /// Waits until the page has loaded more than `before` times.
    [[nodiscard]] bool waitForLoad(int before = 0);

    QPointer<AWebViewPopUp> viewer;
    int loads = 0;
    QStringList calls;

private:
    QObject _context;
};

/// A viewer's surroundings: the kestrova edition as the build laid it out, on a simulated device, with its
/// theme on an offscreen stage, and, when asked, anna signed in against the local library server with
/// every file of her library downloaded and the server switched off, unless she is to stay online.
class ViewerStage
{
public:
    explicit ViewerStage(const QString& device = "desktop", bool signIn = true, bool staysOnline = false);
    ~ViewerStage();

    QuickScene& scene() { return *_scene; }
    Runtime& runtime() { return *_runtime; }
    LibraryServer& server() { return _server; }
    ViewerUserInterface& ui() { return _ui; }
    CalloutShellRoot& root() { return _root; }

    /// The viewer open now, of that type.
    template <typename T>
    T* current() const;

    /// Runs a script in the viewer's page that reports its result through the bridge as "probe".
    std::optional<QString> probe(AWebViewPopUp* viewer, const QString& expression);

    /// The pages built into the user folder.
    static QStringList temporaryPages();
    /// The codes of the tracking entries recorded so far, as "code value".
    static QStringList tracked();

private:
    LibraryServer _server;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<QuickScene> _scene;
    ViewerUserInterface _ui;
    CalloutShellRoot _root;
};

#include "ui/popups/AFullScreenPopUp.h"

template <typename T>
T* ViewerStage::current() const
{
    return qobject_cast<T*>(AFullScreenPopUp::currentInstance());
}
