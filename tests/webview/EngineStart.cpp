#include "EngineStart.h"

#include "support/Test.h"
#include "ui/webview/WebView.h"

#include <QUrl>

void allowSoftwareDrawing()
{
    // The engine says so when it draws without a graphics card, as on the test machines.
    allowWarning("No suitable graphics backend found");
}

std::optional<QString> evaluateInPage(WebView* page, const QString& expression)
{
    if (!page)
        return std::nullopt;
    std::optional<QString> answer;
    QObject context;
    QObject::connect(page, &WebView::jsCallback, &context,
                     [&](const QString& method, const std::optional<QString>& parameter) {
                         if (method == "probe")
                             answer = QUrl::fromPercentEncoding(parameter.value_or(QString()).toUtf8());
                     });
    page->callJs("(function () { location.href = 'zhk:probe:' + encodeURIComponent(String(" + expression
                 + ")); })");
    if (!waitUntil([&] { return answer.has_value(); }, 10s))
        return std::nullopt;
    return answer;
}

namespace {

// The web engine must be set up before the application object of the test program exists.
const bool engineStarts = runBeforeApplication(&WebView::initializeEngine);

} // namespace
