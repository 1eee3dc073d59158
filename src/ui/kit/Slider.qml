import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// Picks a value in a range by dragging its handle, by the arrow keys or by the wheel.
T.Slider {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "Slider"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitHandleHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    focusPolicy: Qt.StrongFocus
    wheelEnabled: true

    background: Item {
        Rectangle {
            x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
            y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
            // A slider with a pictured handle gives its track's thickness as its part size.
            readonly property real thickness: control.look.icon !== "" ? control.look.partSize : control.look.partSize / 4
            width: control.horizontal ? control.availableWidth : thickness
            height: control.horizontal ? thickness : control.availableHeight
            radius: Math.min(width, height) / 2
            color: control.look.background

            // The part of the track up to the value.
            Rectangle {
                y: control.horizontal ? 0 : control.visualPosition * parent.height
                width: control.horizontal ? control.position * parent.width : parent.width
                height: control.horizontal ? parent.height : (1 - control.visualPosition) * parent.height
                radius: parent.radius
                color: control.enabled ? control.look.accent : control.look.backgroundDisabled
            }
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
                                                     : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                    : control.visualPosition * (control.availableHeight - height))
        implicitWidth: control.look.icon !== "" ? children[0].implicitWidth : control.look.partSize
        implicitHeight: control.look.icon !== "" ? children[0].implicitHeight : control.look.partSize
        radius: width / 2
        color: control.look.icon !== "" ? "transparent"
             : control.pressed ? control.look.backgroundDown : control.look.backgroundChecked
        border.width: control.visualFocus ? Math.max(2, control.look.borderWidth) : control.look.borderWidth
        border.color: control.visualFocus ? control.look.focus : control.look.border

        Image {
            anchors.centerIn: parent
            visible: control.look.icon !== ""
            source: control.pressed && control.look.iconDown !== "" ? control.look.iconDown : control.look.icon
        }
    }
}
