// The root's part in an invocation: what the query of an invocation URL opens or runs.

#include "core/Content.h"
#include "core/ResetController.h"
#include "core/UserInterface.h"
#include "platform/Trace.h"
#include "ui/dialogs/ADialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/shell/InvokeArgs.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

namespace {

constexpr auto URL_ACTION = "url";

/// An invocation comes from outside: of the actions it may run, "url" opens web addresses only, never a
/// file or another app's scheme.
bool isAllowedFromOutside(const QString& actionText)
{
    const qsizetype hash = actionText.indexOf('#');
    if (actionText.left(hash) != URL_ACTION)
        return true;
    if (hash < 0)
        return false;
    const QUrl url(actionText.mid(hash + 1), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

} // namespace

bool KRV::handleInvokeArgs(const InvokeArgs& args)
{
    // Behind the PIN lock nothing opens: the invocation waits until the lock is answered.
    if (!_contentReady || ADialog::isAppHeld())
        return false;
    UserInterface& ui = UserInterface::instance();
    if (const auto id = args.content()) {
        ui.closeViewer();
        if (const ContentPtr content = Content::withId(*id)) {
            Content::view(content);
        } else {
            trace("Invoked with content " + *id + ", which the library does not hold");
            ui.showConfirm({"dialog_title_missing_content", "dialog_description_missing_content", {}, false},
                           MessageDialog::OK_LABEL, MessageDialog::CANCEL_LABEL, [](bool ok) {
                               if (ok)
                                   ResetController::instance()->reset(ResetMode::UpdateFiles);
                           });
        }
    } else if (const auto action = args.action()) {
        if (isAllowedFromOutside(*action))
            ui.runAction(*action);
        else
            trace("Invoked with an action that the app runs only from within: " + *action);
    }
    return true;
}

void KRV::handlePendingInvokeArgs()
{
    const auto& pending = PendingInvocation::get();
    if (pending && handleInvokeArgs(*pending))
        PendingInvocation::set(std::nullopt);
}
