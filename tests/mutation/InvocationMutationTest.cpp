/*
 * Spoils sample invocation addresses at random and checks how the app's entry copes with them. One
 * test stays with the decoder: what it accepts must come through encoding and decoding unchanged.
 * The other hands the spoiled addresses to a single signed-in app, answers the dialogs that follow
 * and then opens a known content, so each round also shows that the app still serves the next
 * invocation.
 */
#include "Mutator.h"
#include "app/Entry.h"
#include "core/UserInterface.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/dialogs/ADialog.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/shell/InvokeArgs.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "webview/EngineStart.h"

namespace {

/// Invocations that the app understands: contents of each kind, and the actions that it lets in.
const QStringList SAMPLES{
    "kestrova://open?content=pdf_breeze_sheet",
    "kestrova://open?content=turbines",
    "kestrova://open?action=logout&content=turbines",
    "kestrova://open?action=url%23https%3A%2F%2Fwww.valdoro.localhost%2Fturbines%3Fa%3D1",
    "kestrova://open?action=search&x=M%C3%BCller+Nord",
    "kestrova://open?action=close",
};

} // namespace

TEST(InvocationMutation, TheEntryDecodesEverySpoiledQueryOrRefusesItWhole)
{
    forEachRound(3000, 100000, [](Mutator& mutator, int) {
        const QString url = mutator.mutateText(SAMPLES.at(mutator.below(int(SAMPLES.size()))));
        const std::optional<InvokeArgs> args = InvokeArgs::fromArguments({url, "second"});
        if (!args)
            return;
        // What decodes is text that encodes back to the same variables.
        QStringList pairs;
        // Names and values are both percent-encoded, so that a separator inside them stays text:
        // the value "a&b" goes out as "a%26b" and does not split into two variables.
        for (auto variable = args->variables.cbegin(); variable != args->variables.cend(); ++variable)
            pairs.append(QString::fromLatin1(variable.key().toUtf8().toPercentEncoding()) + '='
                         + QString::fromLatin1(variable.value().toUtf8().toPercentEncoding()));
        const std::optional<InvokeArgs> again = InvokeArgs::decodeQuery(pairs.join('&'));
        ASSERT_TRUE(again);
        ASSERT_EQ(again->variables, args->variables);
    });
}

TEST(InvocationMutation, SpoiledInvocationsOfTheSignedInAppLeaveItReadyForTheNext)
{
    allowSoftwareDrawing();
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Entry entry("desktop", layOutApp(server.baseDomain()));
    ASSERT_TRUE(entry.signIn());

    // All rounds share the one app, so each has to leave it without a dialog or an open viewer for
    // the next.
    forEachRound(16, 400, [&](Mutator& mutator, int) {
        const QString url = mutator.mutateText(SAMPLES.at(mutator.below(int(SAMPLES.size()))));
        entry.runtime.invoke({url});
        runPendingEvents();
        ASSERT_TRUE(KRV::instance()->contentReady()) << "Only a question may come before a reset";

        // The user says no to what the round asked, and the next invocation opens its content.
        // A dialog is there until it has faded out.
        ASSERT_TRUE(waitUntil(
            [] {
                // The answer is part of the polled condition, so dialogs that follow one another
                // are answered in turn. One of another kind stays, and the wait fails.
                if (auto* question = qobject_cast<ConfirmDialog*>(ADialog::focusedDialog()))
                    question->reject();
                else if (auto* alert = qobject_cast<AlertDialog*>(ADialog::focusedDialog()))
                    alert->accept();
                return ADialog::focusedDialog() == nullptr;
            },
            20s))
            << "A dialog stays: " << ADialog::focusedDialog()->metaObject()->className();
        // The trace may already hold such lines, since the first sample names the same content;
        // only a higher count shows that the new invocation was served.
        const qsizetype viewed = tracedLines().filter("View content pdf_breeze_sheet").size();
        entry.runtime.invoke({"kestrova://open?content=pdf_breeze_sheet"});
        ASSERT_SOON(tracedLines().filter("View content pdf_breeze_sheet").size() > viewed);
        ASSERT_SOON(UserInterface::instance().isViewerOpen());
        // A viewer left open would let the next round's check for an open one pass too early.
        UserInterface::instance().closeViewer();
        ASSERT_SOON(!UserInterface::instance().isViewerOpen());
    });
}
