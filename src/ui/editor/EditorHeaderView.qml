import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Editor

// The header's background and its row: the title and subtitle inputs, sharing the width, and the toggle.
Item {
    id: view

    required property EditorHeader control

    anchors.fill: parent
    implicitHeight: 2 * control.padding + Math.max(titleInput.implicitHeight, subTitleInput.implicitHeight,
                                                   toggle.implicitHeight)

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    FixedTextInput {
        id: titleInput
        objectName: "titleInput"
        x: view.control.padding
        width: view.control.inputWidth
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: view.control.titlePrompt
        onTextEdited: view.control.typeTitle(text)
    }

    FixedTextInput {
        id: subTitleInput
        objectName: "subTitleInput"
        x: titleInput.x + titleInput.width + view.control.padding
        width: view.control.inputWidth
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: view.control.subTitlePrompt
        onTextEdited: view.control.typeSubTitle(text)
    }

    IconButton {
        id: toggle
        objectName: "requestMoreButton"
        x: view.width - view.control.padding - width
        anchors.verticalCenter: parent.verticalCenter
        styleName: "iconOnlyButton"
        checkable: false
        checked: view.control.requestMoreSelected
        icon.source: checked ? (down ? view.control.closeDownIcon : view.control.closeUpIcon)
                             : (down ? view.control.openDownIcon : view.control.openUpIcon)
        Accessible.name: view.control.requestMoreName
        onClicked: view.control.tapRequestMore()
    }
}
