/*
 * Runs a real web view on pages written into a signed-in user's folder and checks what passes
 * between page and app. Each test builds its own PageScene, which signs the user in, creates the
 * view and records page calls and finished loads. Scripts and page calls run asynchronously, so
 * the tests wait for the recorded calls before they compare them. The last test needs only the
 * user's folder and asks LocalFileGuard directly which addresses may be opened.
 */
#include "ui/webview/WebView.h"

#include "EngineStart.h"
#include "core/Cache.h"
#include "core/Edition.h"
#include "core/User.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/webview/LocalFileGuard.h"

#include <QDir>

namespace {

/// A signed-in user's folder, and a web view on the stage with the page calls it heard.
struct PageScene
{
    PageScene()
    {
        // Comes before the scene, which creates the web view whose engine may give this warning.
        allowSoftwareDrawing();
        edition.start();
        User::init({{"username", "anna.lind"}, {"password", "harbour-light"}});
        Cache::init("anna.lind");
        scene.load("import Kestrova.WebView\nWebView {}");
        view = qobject_cast<WebView*>(scene.root());
        QObject::connect(view, &WebView::jsCallback, view,
                         [this](const QString& method, const std::optional<QString>& parameter) {
                             // Keeps method and parameter in one string with a blank between, as
                             // in "setPageIndex 4"; a call without a parameter is the bare name.
                             // parameterOf relies on this form.
                             calls.append(method + (parameter ? ' ' + *parameter : QString()));
                         });
        QObject::connect(view, &WebView::webviewComplete, view, [this] { ++loads; });
    }

    /// Loads a page of the user folder and waits for it.
    void loadPage(const QString& name, const QByteArray& html)
    {
        const QString path = QDir(Cache::userPath()).filePath(name);
        writeFile(path, html);
        // Taken before the address is set, so that an earlier load is not mistaken for this one.
        const int before = loads;
        view->setUrl(QUrl::fromLocalFile(path));
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(waitUntil([&] { return loads > before; })) << "The page never loaded";
    }

    /// The parameter of the first call of `method`, percent-decoded.
    std::optional<QString> parameterOf(const QString& method) const
    {
        // The blank belongs to the match, so "echo" does not find a call of "echoes", and a call
        // without a parameter is not found at all. The first match wins: a test that uses the same
        // method twice has to clear calls in between.
        for (const QString& call : calls) {
            if (call.startsWith(method + ' '))
                return QUrl::fromPercentEncoding(call.mid(method.size() + 1).toUtf8());
        }
        return std::nullopt;
    }

    Edition edition;
    QuickScene scene{{640, 360}};
    WebView* view = nullptr;
    QStringList calls;
    int loads = 0;
};

/// A page that reports what the app hands its function `echo`, and how its reads of files ended.
const QByteArray probePage = R"(<!DOCTYPE html><html><body><script>
function report(name, value) {
    var frame = document.createElement("iframe");
    frame.src = "zhk:" + name + ":" + encodeURIComponent(value);
    document.body.appendChild(frame);
}
function echo(value) { report("echo", value); }
function read(name, address) {
    fetch(address).then(function (answer) { return answer.text(); })
        .then(function (text) { report(name, "read " + text); }, function () { report(name, "refused"); });
}
</script></body></html>)";

} // namespace

TEST(WebView, TurnsPageCallsFromThePageAndFromItsFramesIntoCallbacksAndTheTouch)
{
    PageScene page;
    double touchedAt = 0;
    QObject::connect(page.view, &WebView::webviewTouch, page.view, [&](double y) { touchedAt = y; });
    // The timers keep the calls apart, because setting location.href again at once could replace a
    // navigation that is still pending. They also fix the order that is checked below.
    page.loadPage("calls.html", R"(<!DOCTYPE html><html><body><script>
        var frame = document.createElement("iframe");
        frame.src = "zhk:setReplacementValue:replacev2_city;Z%C3%BCrich%3A%20Nord";
        document.body.appendChild(frame);
        setTimeout(function () { location.href = "zhk:touch:120"; }, 50);
        setTimeout(function () { location.href = "http://page.kestrova/qyv/setPageIndex#4#5"; }, 100);
        setTimeout(function () { location.href = "zhk:showMenu"; }, 150);
        </script></body></html>)");
    // The page makes four calls, but the touch arrives through webviewTouch and not in this list.
    // It is sent before the last two calls, so its position can be checked below without another
    // wait.
    ASSERT_SOON(page.calls.size() == 3);
    EXPECT_THAT(page.calls, testing::ElementsAre("setReplacementValue replacev2_city;Z%C3%BCrich%3A%20Nord",
                                                 "setPageIndex 4", "showMenu"));
    EXPECT_EQ(touchedAt, 120);
    // The rejected calls raise load signals too, which report no page.
    EXPECT_EQ(page.loads, 1);
}

TEST(WebView, HandsAPageFunctionQuotesBackslashesAndScriptEndsIntact)
{
    PageScene page;
    page.loadPage("probe.html", probePage);
    // Gathers what could end or bend a quoted script string: both quotes, backslashes, a closing
    // script tag, a line feed and the line separator U+2028. The page encodes the value and
    // parameterOf decodes it, so the comparison covers every character.
    const QString value = "it's a \\ \"quote\" </script><script>alert(1)</script>\nline\u2028end \\' ";
    page.view->callJs("echo", value);
    ASSERT_SOON(page.parameterOf("echo").has_value());
    EXPECT_EQ(page.parameterOf("echo"), value);

    // Without this the wait below would end at once on the old echo, and parameterOf would return
    // its value.
    page.calls.clear();
    // The last argument makes the page function receive JSON text rather than an object, and the
    // map's sorted keys put autoPlayDelay before fx.
    page.view->callJs("echo", QVariantMap{{"fx", "fade"}, {"autoPlayDelay", 10}}, true);
    ASSERT_SOON(page.parameterOf("echo").has_value());
    EXPECT_EQ(page.parameterOf("echo"), R"({"autoPlayDelay":10,"fx":"fade"})");
}

TEST(WebView, LetsALocalPageReadTheUsersDownloadsAndNothingElse)
{
    PageScene page;
    const QDir userFolder(Cache::userPath());
    // Two files in the user's folder with opposite outcomes: the download may be read, content.dat
    // may not. The two after them lie outside that folder.
    writeFile(userFolder.filePath("1f2e.txt"), "downloaded");
    writeFile(userFolder.filePath("content.dat"), "stored");
    writeFile(QDir(Cache::root()).filePath("other.txt"), "another user's");
    writeFile(scratchPath("outside/secret.txt"), "secret");
    page.loadPage("probe.html", probePage);

    const QStringList probes{"inside", "store", "root", "outside", "climbing"};
    // Pairs with probes by index. The first address must stay the readable one, since the checks
    // below expect a refusal for all that follow. The last begins with the user folder's path and
    // leaves it again through "..".
    const QStringList addresses{
        QUrl::fromLocalFile(userFolder.filePath("1f2e.txt")).toString(),
        QUrl::fromLocalFile(userFolder.filePath("content.dat")).toString(),
        QUrl::fromLocalFile(QDir(Cache::root()).filePath("other.txt")).toString(),
        QUrl::fromLocalFile(scratchPath("outside/secret.txt")).toString(),
        QUrl::fromLocalFile(userFolder.path()).toString() + "/../../outside/secret.txt",
    };
    // callJs passes a single parameter, so bind fixes the report's name beforehand: the page runs
    // read.bind(null, 'store') and calls the result with the address.
    for (qsizetype i = 0; i < probes.size(); ++i)
        page.view->callJs(QString("read.bind(null, '%1')").arg(probes[i]), addresses[i]);
    // A read reports once whether it succeeds or is refused, so a full list means that all the
    // probes have ended.
    ASSERT_SOON(page.calls.size() == probes.size());
    EXPECT_EQ(page.parameterOf("inside"), "read downloaded");
    for (const QString& refused : probes.mid(1))
        EXPECT_EQ(page.parameterOf(refused), "refused") << refused.toStdString();
}

TEST(WebView, OpensWebAddressesAndTheUsersFilesButNoOtherFileOrScript)
{
    // No page is loaded here; the scene is needed for the signed-in user and the folder.
    PageScene page;
    const QString inside = QDir(Cache::userPath()).filePath("tmp1.html");
    writeFile(inside, "<p>page</p>");
    writeFile(scratchPath("outside.html"), "<p>page</p>");
    EXPECT_TRUE(LocalFileGuard::mayOpen(QUrl("https://valdoro.example/help#service")));
    EXPECT_TRUE(LocalFileGuard::mayOpen(QUrl::fromLocalFile(inside)));
    EXPECT_FALSE(LocalFileGuard::mayOpen(QUrl::fromLocalFile(scratchPath("outside.html"))));
    EXPECT_FALSE(LocalFileGuard::mayOpen(QUrl::fromLocalFile(QDir(Cache::userPath()).filePath("users.dat"))));
    EXPECT_FALSE(LocalFileGuard::mayOpen(QUrl("javascript:alert(1)")));
    // QUrl turns the scheme into lower case, so this spelling must be refused like the one above.
    EXPECT_FALSE(LocalFileGuard::mayOpen(QUrl("JavaScript:alert(1)")));
    EXPECT_FALSE(LocalFileGuard::mayOpen(QUrl("data:text/html,<script>alert(1)</script>")));
    // The scheme alone is not enough: this address names no host.
    EXPECT_FALSE(LocalFileGuard::mayOpen(QUrl("http:relative")));
}
