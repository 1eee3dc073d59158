#pragma once

#include "screensupport/RecordingShellRoot.h"
#include "support/RecordingUserInterface.h"
#include "ui/AppStage.h"

#include <QPointer>

class AScreen;
class SettingsListRenderer;
class Callout;
class CalloutNavigator;
class ContentNavigator;

/// The app's stage on a device with two users of the sample library stored, "jonas.keller" and then
/// "anna.lind", who signed in last and is the active one, with English and German to choose from; the
/// settings screens are in the screen catalogue.
struct Settings
{
    explicit Settings(const QString& device = "desktop", const QString& appId = "com.kestrova");
    ~Settings();

    /// The screen of an action, shown full screen in a navigator that fills the stage.
    AScreen* showFullScreen(const QString& action);
    /// The screen of an action in a callout at the stage's middle, as the root opens one.
    AScreen* showInCallout(const QString& action);

    /// The item of that object name inside the screen shown.
    QQuickItem* find(const QString& name) const;
    /// The rows that the screen's list shows.
    QList<SettingsListRenderer*> rows() const;
    /// The row of the list that shows that text.
    QQuickItem* row(const QString& text) const;
    void click(const QString& name);
    void settle() { app.settle(); }

    AppStage app;
    RecordingUserInterface ui;
    RecordingShellRoot root;
    QPointer<ContentNavigator> navigator;
    QPointer<CalloutNavigator> holder;
    QPointer<Callout> callout;
    QPointer<AScreen> screen;
};
