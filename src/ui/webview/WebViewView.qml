import QtQuick
import QtWebEngine
import Kestrova.WebView

// The web engine's page of a web view, and the still picture that stands in for it while it is frozen.
Item {
    id: view

    required property WebView control

    anchors.fill: parent

    WebEngineView {
        objectName: "page"
        anchors.fill: parent
        visible: !view.control.showsSnapshot
        backgroundColor: view.control.background
        settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
        settings.playbackRequiresUserGesture: false
        settings.pluginsEnabled: true
        settings.pdfViewerEnabled: true
        settings.localContentCanAccessFileUrls: true
        settings.localContentCanAccessRemoteUrls: false
        onNavigationRequested: request => view.control.handleNavigation(request)
        onLoadingChanged: loadingInfo => view.control.handleLoading(loadingInfo.url, loadingInfo.status)
        onRenderProcessTerminated: (terminationStatus, exitCode) => view.control.handleProcessEnd(terminationStatus)
    }

    WebViewSnapshot {
        objectName: "snapshot"
        anchors.fill: parent
        visible: view.control.showsSnapshot

        TapHandler {
            onTapped: view.control.handleSnapshotTap()
        }
    }
}
