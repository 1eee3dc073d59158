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
#include <QRegularExpression>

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

/// A value as the server's log writes it: quoted, with its quotes, backslashes and line breaks escaped,
/// where it holds a blank or one of those.
QString logged(const QString& value)
{
    if (!value.isEmpty() && !value.contains(QRegularExpression(R"([ "\\\n\r\t])")))
        return value;
    QString quoted = value;
    quoted.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r");
    return '"' + quoted.replace('\t', "\\t") + '"';
}

QStringList sharesOf(const LibraryServer& server)
{
    QStringList found;
    for (const QString& line : server.logLines())
        if (line.startsWith("share mail "))
            found.append(line);
    return found;
}

} // namespace

TEST(Share, TheViewersCalloutClosesAsItSendsAndTheRootTellsHowTheRequestEnded)
{
    LibraryServer server(editionServer());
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

    // The server received the edition's default subject and message for the content, not their keys.
    const QStringList shares = sharesOf(server);
    ASSERT_FALSE(shares.isEmpty());
    const QString title = Resource::string("title_breeze");
    ASSERT_NE(title, "title_breeze");
    const QString subject = Resource::string("share_default_title").replace("{0}", title);
    const QString message = Resource::string("share_default_message").replace("{0}", title);
    ASSERT_NE(message, "share_default_message");
    for (const QString& line : shares) {
        EXPECT_TRUE(line.contains(" subject=" + logged(subject) + " message=" + logged(message)))
            << line.toStdString();
        EXPECT_FALSE(line.contains("share_default")) << line.toStdString();
    }
}
