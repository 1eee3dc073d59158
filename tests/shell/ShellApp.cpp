/*
 * Builds the whole app inside a test, on a simulated device and against the server at a given base
 * domain, then works it through the scene's keys, clicks and wheel. The steps follow the user's
 * order: passIntro leaves the login form ready, and signIn starts from that form. Each step waits
 * for the state that the next one needs. Dialogs are looked up afresh through topDialog at every
 * call, so no pointer to one outlives a step.
 */
#include "shell/ShellApp.h"

#include "core/Environment.h"
#include "core/UserInterface.h"
#include "editions/Editions.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/AppDescriptor.h"
#include "quicksupport/QuickScene.h"
#include "support/AppFolder.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/kit/PopUpManager.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/theme/ThemeImages.h"
#include "webview/EngineStart.h"

#include <QDir>

namespace {

// An id that is not matched here gets the kestrova folder, so a further edition needs a branch of
// its own. The app's layout and the server's defaults both take the folder from here and so stay
// on one edition.
QString folderOf(const QString& appId)
{
    return appId == Environment::APP_ID_ONDRIX_VELTO ? "ondrix_velto" : "kestrova";
}

} // namespace

bool inSight(const QQuickItem* item)
{
    if (!item || !item->isVisible() || !item->window())
        return false;
    // Qt Quick fades children with their parents, so the factors multiply: an item at 0.8 in a
    // parent at 0.6 comes to 0.48 and counts as faded out.
    qreal opacity = 1;
    for (const QQuickItem* up = item; up; up = up->parentItem())
        opacity *= up->opacity();
    if (opacity <= 0.5)
        return false;
    // The centre decides, so a row cut off by less than half still counts. An empty box is refused
    // separately, since its centre could lie in the window all the same.
    const QRectF box = item->mapRectToScene(item->boundingRect());
    if (box.width() <= 0 || box.height() <= 0
        || !QRectF(QPointF(), item->window()->size()).contains(box.center()))
        return false;
    // A list shows only what lies within its own bounds.
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip() && !up->mapRectToScene(up->boundingRect()).contains(box.center()))
            return false;
    return true;
}

LibraryServer::Options editionServer(const QString& appId)
{
    LibraryServer::Options options;
    options.arguments = {"--defaults",
                         QString(KESTROVA_APP_FOLDER) + "/assets/" + folderOf(appId) + "/default_data.json"};
    return options;
}

QString ShellApp::storageFolder()
{
    QString folder = scratchPath("storage");
    QDir().mkpath(folder);
    return folder;
}

ShellApp::ShellApp(const QString& device, const QString& baseDomain, const QString& appId)
    : ShellApp(SimulatedDevice::create(device, storageFolder()), baseDomain, appId)
{}

// The device moves into the runtime, so the body reads its facts back from there.
ShellApp::ShellApp(std::unique_ptr<DeviceProfile> device, const QString& baseDomain, const QString& appId)
    : runtime(AppDescriptor{appId, "2.4.1"}, layOutEdition(baseDomain, folderOf(appId)), std::move(device))
{
    // The order matters: drawing, environment and editions are set up before the scene exists, and
    // the images and keys are attached before load creates the first item.
    allowSoftwareDrawing();
    Environment::preInit();
    Editions::install();
    scene = std::make_unique<QuickScene>(runtime.device().facts().stageSize);
    ThemeImages::install(scene->engine());
    runtime.keys().setAliases(runtime.device().facts().keyAliases);
    runtime.keys().watch(&scene->window());
    scene->load("import QtQuick\nimport Kestrova.Kit\nimport Kestrova.Shell\nStage { KRV { anchors.fill: "
                "parent } }\n");
}

ShellApp::~ShellApp()
{
    // Both members still exist here; afterwards the scene goes first and then the runtime, in
    // reverse order of declaration. What the closing has queued therefore runs while both are
    // alive.
    UserInterface::instance().closeViewer();
    runPendingEvents();
}

ADialog* ShellApp::topDialog() const
{
    const PopUpManager* popUps = PopUpManager::current();
    if (!popUps)
        return nullptr;
    ADialog* top = nullptr;
    // Starts below zero so that a dialog at the default z of 0 is taken.
    qreal z = -1;
    // The one drawn on top: a dialog that holds the app stands above the order of showing.
    for (QQuickItem* popUp : popUps->popUps())
        if (auto* dialog = qobject_cast<ADialog*>(popUp); dialog && dialog->z() > z) {
            top = dialog;
            z = dialog->z();
        }
    return top;
}

LoginDialog* ShellApp::loginDialog() const
{
    return top<LoginDialog>();
}

bool ShellApp::hasFocus(const QString& objectName) const
{
    const QQuickItem* focused = scene->window().activeFocusItem();
    return focused && focused->objectName() == objectName;
}

bool ShellApp::formReady() const
{
    // Another dialog on top makes this null, so a covered form is not ready.
    const LoginDialog* dialog = loginDialog();
    return dialog && dialog->screen() == LoginDialog::Screen::Form && hasFocus("username");
}

bool ShellApp::settled() const
{
    return waitUntil(
        [&] {
            const ADialog* dialog = topDialog();
            const QQuickItem* content = dialog ? dialog->content() : nullptr;
            // A new face is laid out at the next frame, and only then starts to fade in.
            return content && content->height() == content->implicitHeight() && content->opacity() > 0.99;
        },
        10s);
}

void ShellApp::press(const QString& objectName)
{
    EXPECT_TRUE(settled());
    QQuickItem* control = inTop(objectName);
    const QQuickItem* box = inTop("box");
    const QQuickItem* scroller = inTop("scroller");
    if (!control || !box || !scroller)
        return;
    const auto rectOf = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // Stricter than the free function of the same name, which it hides here: the whole control
    // must lie within the box, not just its centre.
    const auto inSight = [&] { return rectOf(box).contains(rectOf(control)); };
    const auto* flickable = scroller->property("contentItem").value<QObject*>();
    const auto resting = [&] { return !flickable || !flickable->property("moving").toBool(); };
    // With a box from 100 to 500, a control ending at 560 turns the wheel onwards and one ending
    // at 90 turns it back. The limit ends the loop for a control taller than the box, which can
    // never fit.
    for (int turn = 0; turn < 20 && !inSight(); ++turn) {
        const bool below = rectOf(control).bottom() > rectOf(box).bottom();
        scene->wheel(rectOf(box).center().toPoint(), below ? -2 : 2);
        (void)waitUntil(inSight, 500ms);
    }
    // The control may already be in the box while the list still glides, and a click would then
    // miss it. Its place is checked again after the rest.
    EXPECT_TRUE(waitUntil(resting, 5s));
    EXPECT_TRUE(inSight()) << objectName.toStdString() << " stays out of sight";
    scene->click(control);
}

QQuickItem* ShellApp::findInTop(const QString& objectName) const
{
    ADialog* dialog = topDialog();
    return dialog ? findItem(dialog, objectName) : nullptr;
}

QQuickItem* ShellApp::inTop(const QString& objectName) const
{
    // The failure does not stop the test, so callers must still check for null.
    QQuickItem* found = findInTop(objectName);
    if (!found)
        ADD_FAILURE() << "No " << objectName.toStdString() << " in the dialog on top";
    return found;
}

bool ShellApp::passIntro()
{
    if (!waitUntil([&] { return top<WelcomeDialog>() != nullptr; }, 10s))
        return false;
    // The page's button shows once the pager has laid its pages out.
    QQuickItem* page = inTop("page1");
    QQuickItem* button = page ? page->findChild<QQuickItem*>("loginButton") : nullptr;
    if (!button || !waitUntil([&] { return button->opacity() > 0 && button->width() > 0; }, 5s))
        return false;
    scene->click(button);
    return waitUntil([&] { return formReady(); }, 10s);
}

bool ShellApp::signIn(const QString& username, const QString& password)
{
    if (!waitUntil([&] { return formReady(); }, 10s))
        return false;
    // The keys go to whichever item has the focus, which is why formReady has to hold first.
    scene->type(username);
    scene->key(Qt::Key_Tab);
    scene->type(password);
    scene->key(Qt::Key_Return);
    return waitUntil([] { return KRV::instance()->contentReady(); }, 30s)
           && waitUntil([&] { return loginDialog() == nullptr; }, 10s);
}
