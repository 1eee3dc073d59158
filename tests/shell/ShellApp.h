#pragma once

#include "platform/runtime/Runtime.h"
#include "quicksupport/QuickScene.h"
#include "support/LibraryServer.h"

#include <QString>

#include <memory>

class ADialog;
class LoginDialog;

/// Whether the user sees the item: shown, not faded out, its centre in the window.
bool inSight(const QQuickItem* item);

/// The server as the edition's service runs it: the edition's own texts and pictures lead the library's,
/// so that what a signed-in app shows and sends are texts, not their keys.
LibraryServer::Options editionServer(const QString& appId = "com.kestrova");

/// The app as it starts: an edition as the build lays it out, pointed at the local library server, the
/// environment prepared, then the stage with the application root, driven by real keys and clicks.
struct ShellApp
{
    ShellApp(const QString& device, const QString& baseDomain, const QString& appId = "com.kestrova");
    /// On a device of the test's own making.
    ShellApp(std::unique_ptr<DeviceProfile> device, const QString& baseDomain,
             const QString& appId = "com.kestrova");
    /// Takes the app down as the program does: an open viewer's page first, while the engine that it
    /// calls into is still there.
    ~ShellApp();
    ShellApp(const ShellApp&) = delete;
    ShellApp& operator=(const ShellApp&) = delete;

    /// The application-storage folder of the tests' devices.
    static QString storageFolder();

    /// The dialog of this class on top of the stage, or null.
    template <typename T>
    T* top() const
    {
        return qobject_cast<T*>(topDialog());
    }
    ADialog* topDialog() const;
    LoginDialog* loginDialog() const;

    /// The login form is up and its name field has the focus.
    bool formReady() const;
    /// The item of that object name with the keyboard focus.
    bool hasFocus(const QString& objectName) const;
    /// Passes the introduction with the button of its first page.
    bool passIntro();
    /// Signs in with the keyboard alone and waits for the layout.
    bool signIn(const QString& username, const QString& password);

    /// The dialog on top has laid out its face and faded it in, so that a click lands where the user sees
    /// its controls.
    bool settled() const;
    /// Clicks a control of the dialog on top once it has settled, first scrolling the box with the wheel
    /// where the control lies beyond its visible part.
    void press(const QString& objectName);
    /// The item of that name in the dialog on top; the test fails without one.
    QQuickItem* inTop(const QString& objectName) const;
    /// The same, or null where the dialog has none.
    QQuickItem* findInTop(const QString& objectName) const;

    Runtime runtime;
    std::unique_ptr<QuickScene> scene;
};
