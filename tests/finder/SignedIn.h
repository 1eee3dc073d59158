#pragma once

#include "platform/runtime/Runtime.h"
#include "quicksupport/QuickScene.h"
#include "screensupport/RecordingShellRoot.h"
#include "support/LibraryServer.h"
#include "support/RecordingUserInterface.h"

#include <QPointer>

#include <memory>

class Callout;
class CalloutNavigator;
class ContentNavigator;

/// anna.lind of the sample library signed in against the local library server, on an edition as the build
/// lays it out and a simulated device: the login's content tree, change log, texts and files in place, the
/// theme built from them, the finder's screens in the catalogue, and a root that records where contents
/// were sent.
struct SignedIn
{
    explicit SignedIn(const QString& device = "desktop", const QString& appId = "com.kestrova");
    ~SignedIn();

    /// Opens a callout of the named action at the stage's middle, as the root does for the header's
    /// buttons, and lets it settle; answers the screen that it shows.
    QQuickItem* openCallout(const QString& action, const QString& titleKey);
    /// Shows a content in a navigator that fills the stage, as a phone's main area does.
    QQuickItem* showFullScreen(const ContentPtr& content);

    /// A visible item of that name under `within` (the stage when none), rows of lists included.
    QQuickItem* find(const QString& name, QQuickItem* within = nullptr);
    void click(const QString& name, QQuickItem* within = nullptr);
    /// Moves the frozen clock on, letting the delayed calls and the tweens run, then draws.
    void advance(std::chrono::milliseconds duration);
    /// Lets the drawing pass, the callout's slide and the delayed calls run.
    void settle();

    std::unique_ptr<LibraryServer> server;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<QuickScene> scene;
    RecordingUserInterface ui;
    RecordingShellRoot root;
    QPointer<CalloutNavigator> holder;
    QPointer<Callout> callout;
    QPointer<ContentNavigator> main;
};
