/*
 * Sends invocation addresses to a running app and checks what becomes of them. Before the login an
 * address waits in `Main::invokeArgs()`, where a later one replaces it; once the content is ready
 * it is handled at once and nothing is left waiting. The tests follow both paths, then the
 * question that an unknown content raises and the reload that its answer starts.
 */
#include "Entry.h"
#include "support/LibraryServer.h"
#include "support/RecordingUserInterface.h"
#include "support/Test.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "webview/EngineStart.h"

#include <QRandomGenerator>

using testing::ElementsAreArray;

namespace {

/// The library's data sheet, a PDF.
constexpr auto SHEET = "pdf_breeze_sheet";

/// The app against the library server, up to its first dialog.
struct ServedApp
{
    // If the server fails to start, `entry` stays null. The short circuit in the last line then
    // keeps the wait from using it, and `started` tells the test to stop.
    ServedApp()
    {
        allowSoftwareDrawing();
        started = server.start();
        if (started)
            entry = std::make_unique<Entry>("desktop", layOutApp(server.baseDomain()));
        started = started && waitUntil([&] { return entry->loginDialog() && !entry->main->launchImage(); });
    }

    void invoke(const QString& url) { entry->runtime.invoke({url}); }

    qsizetype structureRequests() const { return server.logLines().filter("api/structure").size(); }

    // Declared before `entry`, so the app is destroyed while its server still exists.
    LibraryServer server;
    std::unique_ptr<Entry> entry;
    bool started = false;
};

} // namespace

TEST(Invocation, BeforeTheFirstLoginWaitsAndTheLastOneIsHandledOnceTheLayoutStands)
{
    ServedApp app;
    ASSERT_TRUE(app.started);
    app.invoke("kestrova://open?content=pdf_gale_sheet");
    ASSERT_TRUE(Main::invokeArgs());
    EXPECT_EQ(Main::invokeArgs()->content(), "pdf_gale_sheet");
    // One without a query takes back the one that waits; a later one takes its place.
    app.invoke("kestrova://open");
    EXPECT_EQ(Main::invokeArgs(), std::nullopt);
    app.invoke("kestrova://open?content=pdf_gale_sheet");
    app.entry->runtime.invoke({});
    EXPECT_EQ(Main::invokeArgs(), std::nullopt);
    app.invoke("kestrova://open?content=pdf_gale_sheet");
    app.invoke(QString("kestrova://open?content=") + SHEET);

    ASSERT_TRUE(app.entry->signIn());
    EXPECT_EQ(Main::invokeArgs(), std::nullopt);
    // The matching lines are joined into one string, so a second view, such as one of the sheet
    // that was replaced, would fail the comparison too.
    EXPECT_EQ(tracedLines().filter("View content").join('\n'), QString("View content ") + SHEET);
}

TEST(Invocation, WhileTheContentIsReadyOpensTheContentOrRunsTheActionAndLetsInWebAddressesOnly)
{
    ServedApp app;
    ASSERT_TRUE(app.started);
    ASSERT_TRUE(app.entry->signIn());
    // Takes down the user interface calls as text, so the cases below can compare them without
    // real viewers or dialogs.
    RecordingUserInterface ui;
    const QString sheetViewer = QString("viewer %1 %2").arg(int(ViewerKind::WebPdf)).arg(SHEET);
    const QString missing = "confirm dialog_title_missing_content / dialog_description_missing_content "
                            "[dialog_button_ok, dialog_button_cancel]";
    const QList<std::pair<QString, QStringList>> cases{
        {QString("kestrova://open?content=") + SHEET, {"viewer closed", sheetViewer}},
        // The content wins; a folder opens nothing.
        {"kestrova://open?action=logout&content=turbines", {"viewer closed"}},
        {"kestrova://open?content=&action=logout", {"viewer closed", missing}},
        {"kestrova://open?content=%00%0A", {"viewer closed", missing}},
        {"kestrova://open?action=logout", {"action logout"}},
        {"kestrova://open?action=url%23https%3A%2F%2Fwww.valdoro.localhost%2Fturbines%3Fa%3D1",
         {"action url#https://www.valdoro.localhost/turbines?a=1"}},
        {"kestrova://open?action=url%23HTTP://valdoro.localhost", {"action url#HTTP://valdoro.localhost"}},
        // Anything else that an address may name stays shut to the outside.
        {"kestrova://open?action=url%23file%3A%2F%2F%2Fetc%2Fpasswd", {}},
        {"kestrova://open?action=url%23javascript:alert(1)", {}},
        {"kestrova://open?action=url%23kestrova://open?action=reset", {}},
        {"kestrova://open?action=url%23https:%2F%2F", {}},
        {"kestrova://open?action=url%23//valdoro.localhost", {}},
        {"kestrova://open?action=url", {}},
        {"kestrova://open?action=url%23", {}},
        {"kestrova://open?other=1", {}},
        {"kestrova://open?action=%zz", {}},
    };
    for (const auto& [url, calls] : cases) {
        SCOPED_TRACE(url.toStdString());
        // Calls left from the case before would otherwise count for this one.
        ui.calls.clear();
        app.invoke(url);
        EXPECT_THAT(ui.calls, ElementsAreArray(calls));
        // A refused address must not stay behind as a waiting one either.
        EXPECT_EQ(Main::invokeArgs(), std::nullopt);
    }

    // Text of any shape: the app goes on.
    // A lone surrogate and a null as well.
    const QString alphabet = QString("?&=%#+:/ a1Fz\u00e9") + QChar(0) + QChar(0xd83d);
    // The fixed seed gives the same 300 texts at every run, so a failure can be repeated.
    QRandomGenerator random(5);
    for (int i = 0; i < 300; ++i) {
        QString text;
        const int length = int(random.bounded(40));
        for (int j = 0; j < length; ++j)
            text += alphabet[int(random.bounded(alphabet.size()))];
        // The prefixes steer the random text into the content, the action and the web address; the
        // empty one leaves it as the bare query.
        const QStringList keys{"content=", "action=", "action=url%23", ""};
        app.invoke("kestrova://open?" + keys[int(random.bounded(keys.size()))] + text);
    }
    app.invoke("kestrova://open?content=" + QString(200000, 'a'));
    // The work is done in the condition: questions raised by the random contents are declined
    // until none is left to answer.
    while (ui.answerConfirm(false)) {
    }
    EXPECT_TRUE(KRV::instance()->contentReady());
}

TEST(Invocation, OfAContentThatTheLibraryLacksOffersAnUpdateWhoseOkLoadsTheLibraryAfresh)
{
    ServedApp app;
    ASSERT_TRUE(app.started);
    ASSERT_TRUE(app.entry->signIn());
    // The sign-in has fetched the structure once. The count of 2 at the end therefore means
    // exactly one more load.
    ASSERT_EQ(app.structureRequests(), 1);

    app.invoke("kestrova://open?content=pdf_of_next_year");
    // No recording interface stands in here, so the question is a real dialog that can be
    // accepted.
    auto* question = qobject_cast<ConfirmDialog*>(ADialog::focusedDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), MessageDialog::resolve("dialog_title_missing_content"));
    question->accept();

    // The user is signed in again at once, from the server.
    ASSERT_SOON(app.entry->loginDialog() && app.entry->loginDialog()->forceAutoLogin());
    // Readiness alone would prove little, since the content was ready before the reload as well;
    // the second request shows that the library came from the server again.
    ASSERT_SOON(KRV::instance()->contentReady() && app.structureRequests() == 2);
}
