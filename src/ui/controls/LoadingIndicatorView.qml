import QtQuick
import Kestrova.Kit
import Kestrova.Controls

// The spinner at the top, the progress below it and the Cancel button at the bottom.
Item {
    id: view

    required property LoadingIndicator control

    anchors.fill: parent
    implicitWidth: Math.max(spinner.implicitWidth, progress.implicitWidth, cancelButton.implicitWidth)
    implicitHeight: spinner.implicitHeight + control.gap + progress.implicitHeight + control.gap
                    + cancelButton.implicitHeight

    Spinner {
        id: spinner
        anchors.horizontalCenter: parent.horizontalCenter
        tint: view.control.spinnerTint
    }
    Label {
        id: progress
        objectName: "progress"
        styleName: "defaultBigCenteredText"
        y: spinner.height + view.control.gap
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: view.control.progressText
    }
    ToggleButton {
        id: cancelButton
        objectName: "cancelButton"
        styleName: "defaultButton"
        checkable: false
        anchors.bottom: parent.bottom
        width: parent.width
        text: view.control.cancelLabel
        onClicked: view.control.cancel()
    }
}
