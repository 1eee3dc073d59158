#include "EngineStart.h"

#include "support/Test.h"
#include "ui/webview/WebView.h"

void allowSoftwareDrawing()
{
    // The engine says so when it draws without a graphics card, as on the test machines.
    allowWarning("No suitable graphics backend found");
}

namespace {

// The web engine must be set up before the application object of the test program exists.
const bool engineStarts = runBeforeApplication(&WebView::initializeEngine);

} // namespace
