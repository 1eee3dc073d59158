import QtQuick
import Kestrova.Kit
import Kestrova.Shell

// The success or error screen of a sign-in form: a title, a description and one button below them.
Column {
    id: result

    required property ASignInFormDialog dialog
    property string title
    property string description
    property string buttonLabel
    property string buttonName

    signal triggered()

    width: parent ? parent.width : 0
    spacing: dialog.resultGap

    Label {
        objectName: result.objectName + "Title"
        width: parent.width
        styleName: "defaultBigCenteredText"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: result.title
    }
    Label {
        objectName: result.objectName + "Description"
        width: parent.width
        styleName: "defaultMediumCenteredText"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: result.description
    }
    ToggleButton {
        objectName: result.buttonName
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Math.max(implicitWidth, parent.width / 2))
        styleName: "defaultButton"
        checkable: false
        text: result.buttonLabel
        onClicked: result.triggered()
    }
}
