#include "controllers/ShareController.h"
#include "core/Resource.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/kit/Callout.h"
#include "ui/share/CalloutShareScreen.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

#include <QPointer>
#include <QQuickItem>

namespace {

QQuickItem* named(QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            return child;
        if (QQuickItem* found = named(child, objectName))
            return found;
    }
    return nullptr;
}

/// Opens the viewers' share callout for the content through the app's own action, types an address and
/// sends; answers whether the callout closed as it sent.
bool shareFromCallout(ShellApp& app, const QString& contentId, const QString& address)
{
    // Anchored where a viewer's share button would be: below the header menu.
    Callout* opened = KRV::instance()->delegateContent(
        Content::createAction("shareSimple", "callout_header_share", Content::withId(contentId)),
        {.useCallout = true, .calloutTarget = named(KRV::instance(), "headerMenu")});
    const QPointer<Callout> callout = opened;
    EXPECT_NE(opened, nullptr);
    if (!opened)
        return false;
    QQuickItem* field = nullptr;
    // The field takes the focus once the callout has stopped growing.
    EXPECT_TRUE(waitUntil([&] {
        field = callout ? named(callout, "recipientField") : nullptr;
        return field && field->hasActiveFocus();
    }));
    app.scene->type(address);
    QQuickItem* button = callout ? named(callout, "shareButton") : nullptr;
    EXPECT_NE(button, nullptr);
    if (!button)
        return false;
    app.scene->click(button);
    return waitUntil([&] { return callout.isNull() || !callout->isOpen(); });
}

} // namespace

TEST(Share, TheViewersCalloutClosesAsItSendsAndTheRootTellsHowTheRequestEnded)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));

    // A refused request: the callout is gone, the error alert tells the user.
    ASSERT_TRUE(server.setFault("api/share", LibraryServer::Fault::ServerError, 1));
    ASSERT_TRUE(shareFromCallout(app, "pres_breeze", "jonas.keller@valdoro.example"));
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() != nullptr; }, 10s));
    EXPECT_EQ(app.top<AlertDialog>()->titleText(), Resource::string("dialog_title_share_error"));
    EXPECT_NE(app.top<AlertDialog>()->icon(), ADialog::ICON_SMILEY);
    app.top<AlertDialog>()->accept();
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() == nullptr; }));

    // Sent again, it succeeds, and the smiling alert says so.
    ASSERT_TRUE(shareFromCallout(app, "pres_breeze", "jonas.keller@valdoro.example"));
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() != nullptr; }, 10s));
    EXPECT_EQ(app.top<AlertDialog>()->titleText(), Resource::string("dialog_title_share_success"));
    EXPECT_EQ(app.top<AlertDialog>()->icon(), ADialog::ICON_SMILEY);
    EXPECT_FALSE(ShareController::instance()->isLoading());
}
