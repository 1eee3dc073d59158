/*
 * Runs the app's update check from a button and shows its outcome. A tap connects two handlers to
 * the shared AppUpdateController and then starts the update; either outcome drops those
 * connections, closes the screen and goes on to an address or an alert. The list of connections
 * doubles as the sign that a check is pending, which the destructor reads.
 */
#include "ui/screens/others/VersionScreen.h"

#include "controllers/AppUpdateController.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "platform/system/SystemOpener.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/theme/Theme.h"

VersionScreen::VersionScreen(QQuickItem* parent)
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Others", "VersionScreenView.qml"), parent)
{
    setObjectName(ID);
}

VersionScreen::~VersionScreen()
{
    // A filled list means that a check started here has not ended. Both outcome handlers empty it
    // before they close the screen, so a finished check is not cancelled.
    if (!_listening.isEmpty()) {
        stopListening();
        AppUpdateController::instance()->cancel();
    }
}

QString VersionScreen::versionText()
{
    return QString("v.{0}").replace("{0}", Environment::appVersion());
}

qreal VersionScreen::paddingTop() const
{
    return Theme::paddingCallout().top();
}

qreal VersionScreen::paddingBottom() const
{
    return Theme::paddingCallout().bottom();
}

qreal VersionScreen::paddingLeft() const
{
    return Theme::paddingCallout().left();
}

qreal VersionScreen::paddingRight() const
{
    return Theme::paddingCallout().right();
}

qreal VersionScreen::gap() const
{
    return Theme::paddingCallout().vgap();
}

QString VersionScreen::text(const QString& key)
{
    return Resource::string(key);
}

void VersionScreen::onReachedStage()
{
    AScreen::onReachedStage();
    if (view())
        connect(view(), &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
}

void VersionScreen::draw()
{
    if (view())
        setImplicitHeight(view()->implicitHeight());
}

void VersionScreen::onUpdateButtonTriggered()
{
    if (DownloadQueue::instance()->isRunning()) {
        close();
        AlertDialog::create("dialog_title_wait_for_update", "dialog_description_wait_for_update")->show();
        return;
    }
    AppUpdateController* controller = AppUpdateController::instance();
    // Without this, a second tap during a check would leave the first pair connected, and each
    // outcome would run its handler twice.
    stopListening();
    _listening = {
        connect(controller, &AController::complete, this, &VersionScreen::onAppUpdateComplete),
        connect(controller, &AController::error, this, &VersionScreen::onAppUpdateError),
    };
    // Started last, so that an outcome signalled within the call itself still finds its handlers.
    controller->update();
}

void VersionScreen::onAppUpdateComplete()
{
    stopListening();
    close();
    const AppUpdateController* controller = AppUpdateController::instance();
    // Equality alone decides: 2.1 against 2.1 ends in the alert, 2.2 against 2.1 goes on to the
    // address.
    if (controller->currentAppVersion() == Environment::appVersion()) {
        AlertDialog::create("dialog_title_app_update_error", "dialog_description_app_update_newest")->show();
        return;
    }
    if (const std::optional<QString>& url = controller->currentAppUrl())
        SystemOpener::instance()->open(*url);
}

void VersionScreen::onAppUpdateError()
{
    stopListening();
    close();
    AlertDialog::create("dialog_title_app_update_error", "dialog_description_app_update_error")->show();
}

void VersionScreen::stopListening()
{
    // The exchange empties the member before the first disconnect, so a repeated call finds
    // nothing to do.
    for (const QMetaObject::Connection& connection : std::exchange(_listening, {}))
        disconnect(connection);
}
