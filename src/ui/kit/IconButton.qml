import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// A button that shows its icon alone and draws no box, as the icon-only looks want it: the icon placed as
// a button's would be, a focus frame while the keyboard is on it. Three items where a button has eight,
// for lists that give every item some. It names itself to accessibility by its text.
T.AbstractButton {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "ToggleButton"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    focusPolicy: Qt.StrongFocus
    checkable: look.toggle !== 0
    icon.source: look.iconFor(enabled, checked, down)
    Accessible.name: text

    contentItem: Image {
        source: control.icon.source
        fillMode: Image.Pad
        horizontalAlignment: control.look.horizontalAlignment === Qt.AlignHCenter ? Image.AlignHCenter
                           : control.look.horizontalAlignment === Qt.AlignRight ? Image.AlignRight : Image.AlignLeft
    }

    background: Rectangle {
        visible: control.visualFocus
        color: "transparent"
        border.width: Math.max(2, control.look.borderWidth)
        border.color: control.look.focus
    }
}
