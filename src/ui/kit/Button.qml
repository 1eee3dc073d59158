import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// A push button: a label, an icon, or both. An icon-only button still names itself to accessibility by
// its text.
T.Button {
    id: control

    property string styleName
    readonly property look look: Styled.look
    readonly property bool showsIcon: display !== T.AbstractButton.TextOnly && String(icon.source) !== ""
    readonly property bool showsText: display !== T.AbstractButton.IconOnly && text !== ""
    readonly property color textColor: !enabled ? look.textDisabled : down ? look.textDown
                                     : checked ? look.textChecked : look.text

    Styled.kind: "Button"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    spacing: look.spacing
    font: look.font
    focusPolicy: Qt.StrongFocus
    icon.source: down && look.iconDown !== "" ? look.iconDown : look.icon
    Accessible.name: text

    contentItem: Row {
        spacing: control.showsIcon && control.showsText ? control.spacing : 0

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: control.icon.source
            visible: control.showsIcon
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            visible: control.showsText
            font: control.font
            color: control.textColor
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        color: !control.enabled ? control.look.backgroundDisabled : control.down ? control.look.backgroundDown
             : control.checked ? control.look.backgroundChecked : control.look.background
        radius: control.look.radius
        border.width: control.visualFocus ? Math.max(2, control.look.borderWidth) : control.look.borderWidth
        border.color: control.visualFocus ? control.look.focus : control.look.border
    }
}
