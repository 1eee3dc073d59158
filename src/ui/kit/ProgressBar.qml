import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// How far some work has come, from `from` to `to`.
T.ProgressBar {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "ProgressBar"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, look.partSize + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight

    background: Rectangle {
        color: control.enabled ? control.look.background : control.look.backgroundDisabled
        radius: control.look.radius
        border.width: control.look.borderWidth
        border.color: control.look.border
    }

    contentItem: Item {
        Rectangle {
            width: control.position * parent.width
            height: parent.height
            radius: control.look.radius
            color: control.look.accent
        }
    }
}
