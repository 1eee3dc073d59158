import QtQuick
import Kestrova.Kit
import Kestrova.Dialogs

// OK and Cancel: side by side, each half of the width, or on phones stacked with OK on top.
Grid {
    id: buttons

    required property MessageDialog dialog

    signal accepted()
    signal rejected()

    readonly property real buttonWidth: dialog.stacksButtons ? width : (width - columnSpacing) / 2

    width: parent ? parent.width : 0
    columns: dialog.stacksButtons ? 1 : 2
    columnSpacing: dialog.buttonGap
    rowSpacing: dialog.buttonGap

    ToggleButton {
        objectName: "okButton"
        styleName: "defaultButton"
        checkable: false
        width: buttons.buttonWidth
        text: buttons.dialog.okButtonLabel
        onClicked: buttons.accepted()
    }
    ToggleButton {
        objectName: "cancelButton"
        styleName: "defaultButton"
        checkable: false
        width: buttons.buttonWidth
        text: buttons.dialog.cancelButtonLabel
        onClicked: buttons.rejected()
        // Return answers with the button that has the focus.
        Keys.onReturnPressed: buttons.rejected()
        Keys.onEnterPressed: buttons.rejected()
    }
}
