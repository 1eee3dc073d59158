import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// A switch without on and off labels: the thumb slides to the track's right end while it is on.
T.Switch {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "ToggleSwitch"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, 2 * look.partSize)
    implicitHeight: Math.max(look.minHeight, look.partSize)
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    indicator: Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            visible: control.look.skin === ""
            color: control.checked ? control.look.backgroundChecked : control.look.background
            border.width: control.visualFocus ? 2 : control.look.borderWidth
            border.color: control.visualFocus ? control.look.focus : control.look.border
        }
        Skin {
            anchors.fill: parent
            look: control.look
            down: control.down
            checked: control.checked
            disabled: !control.enabled
        }
        Image {
            width: control.look.partSize
            height: control.look.partSize
            x: control.checked ? parent.width - width : 0
            anchors.verticalCenter: parent.verticalCenter
            sourceSize.width: width
            sourceSize.height: height
            source: control.look.icon
            visible: control.look.icon !== ""
        }
    }

    contentItem: Item {}
}
