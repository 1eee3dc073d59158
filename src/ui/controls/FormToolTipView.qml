import QtQuick
import Kestrova.Kit
import Kestrova.Controls

// The refusal's text, centred, with room on every side.
Item {
    id: view

    required property FormToolTip control

    anchors.fill: parent
    implicitWidth: text.implicitWidth + 2 * control.inset
    implicitHeight: text.implicitHeight + 2 * control.inset

    Label {
        id: text
        objectName: "text"
        styleName: "defaultMediumText"
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: view.control.text
    }
}
