#include "Mutator.h"
#include "core/Cache.h"
#include "core/Edition.h"
#include "core/User.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/webview/PageBridge.h"
#include "ui/webview/WebView.h"
#include "webview/EngineStart.h"

#include <QDir>

namespace {

/// Page calls as the sample library's pages make them.
const QStringList SAMPLES{
    "zhk:showMenu",
    "zhk:touch:120",
    "zhk:setPageIndex:3",
    "zhk:setKeyCode:39",
    "zhk:setReplacementValue:replacev2_city;Z%C3%BCrich%3A%20Nord",
    "zhk:setLocation:https%3A%2F%2Fwww.valdoro.localhost%2Fturbines%3Fa%3D1",
    "zhk:setConnectionStatus:1",
    QString(PageBridge::PAGE_CALL_URL_PREFIX) + "setPageIndex#3#4",
    "mailto:sales@valdoro.example?subject=Gale%20200",
};

} // namespace

TEST(PageCallMutation, TheBridgeReadsEverySpoiledCallAsItsPartsOrLeavesItAlone)
{
    forEachRound(3000, 100000, [](Mutator& mutator, int) {
        const QString location = mutator.mutateText(SAMPLES.at(mutator.below(int(SAMPLES.size()))));
        const std::optional<PageBridge::PageCall> call = PageBridge::parse(location);
        if (!call)
            return;
        if (call->kind == PageBridge::PageCall::Kind::External) {
            EXPECT_EQ(call->parameter, location);
            return;
        }
        // A call of the "zhk:" form is its parts joined again, whatever they hold.
        if (location.startsWith(PageBridge::CALL_SCHEME, Qt::CaseInsensitive)) {
            const QString joined =
                location.left(4) + call->function + (call->parameter ? ':' + *call->parameter : QString());
            ASSERT_EQ(joined, location);
        }
        ASSERT_EQ(call->kind == PageBridge::PageCall::Kind::Touch, call->function == "touch");
        // A parameter that decodes is text that encodes back to the same.
        if (call->parameter) {
            if (const std::optional<QString> decoded = PageBridge::decodeComponent(*call->parameter)) {
                ASSERT_EQ(
                    PageBridge::decodeComponent(QString::fromLatin1(decoded->toUtf8().toPercentEncoding())),
                    decoded);
            }
        }
    });
}

TEST(PageCallMutation, SpoiledCallsFromARealPageLeaveTheBridgeWorking)
{
    allowSoftwareDrawing();
    Edition edition;
    edition.start();
    User::init({{"username", "anna.lind"}, {"password", "harbour-light"}});
    Cache::init("anna.lind");
    QuickScene scene{{640, 360}};
    scene.load("import Kestrova.WebView\nWebView {}");
    auto* view = qobject_cast<WebView*>(scene.root());
    ASSERT_NE(view, nullptr);
    QStringList calls;
    int loads = 0;
    QObject::connect(view, &WebView::jsCallback, view,
                     [&](const QString& method, const std::optional<QString>&) { calls.append(method); });
    QObject::connect(view, &WebView::webviewComplete, view, [&] { ++loads; });
    // The page makes each call from a frame of its own, as the slides do, so that it stays where it is.
    const QString path = QDir(Cache::userPath()).filePath("calls.html");
    writeFile(path, R"(<!DOCTYPE html><html><body><script>
function call(address) {
    var frame = document.createElement("iframe");
    frame.src = address;
    document.body.appendChild(frame);
    setTimeout(function () { frame.remove(); }, 2000);
}
</script></body></html>)");
    view->setUrl(QUrl::fromLocalFile(path));
    ASSERT_SOON(loads == 1);

    forEachRound(20, 500, [&](Mutator& mutator, int round) {
        // The scheme stays, so that the engine hands the call to the bridge and loads nothing else.
        const QString& sample = SAMPLES.at(mutator.below(int(SAMPLES.size()) - 2));
        const QString location = sample.left(4) + mutator.mutateText(sample.mid(4));
        calls.clear();
        view->callJs("call", location);
        const QString check = QString("zhk:check%1").arg(round);
        view->callJs("call", check);
        ASSERT_TRUE(waitUntil([&] { return calls.contains(check.mid(4)); }, 20s))
            << "The bridge took no call after " << location.left(200).toStdString();
    });
}
