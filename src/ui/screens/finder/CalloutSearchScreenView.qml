import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Screens.Finder

// The search callout: the field, taking the width that the button leaves, and the search button.
Item {
    id: view

    required property CalloutSearchScreen control

    width: parent ? parent.width : 0
    implicitHeight: Math.max(field.implicitHeight, button.implicitHeight) + 2 * control.padding

    FixedTextInput {
        id: field

        objectName: "searchField"
        x: view.control.padding
        width: Math.max(0, button.x - view.control.gap - x)
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: view.control.label("form_prompt_search")
        text: view.control.text
        EnterKey.type: Qt.EnterKeySearch
        onTextEdited: view.control.text = text
        onEnter: view.control.enter()
        Component.onCompleted: view.control.attachField(field)
    }
    ToggleButton {
        id: button

        objectName: "searchButton"
        x: view.width - view.control.padding - width
        anchors.verticalCenter: parent.verticalCenter
        styleName: "defaultButton"
        checkable: false
        text: view.control.label("button_search")
        onClicked: view.control.search()
    }
}
