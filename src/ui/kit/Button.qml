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
    readonly property bool showsText: display !== T.AbstractButton.IconOnly && text !== "" && look.showsText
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
    font: look.fontFor(enabled && (down || checked))
    focusPolicy: Qt.StrongFocus
    icon.source: look.iconFor(enabled, checked, down)
    Accessible.name: text
    containmentMask: look.touchWidth > width ? touchArea : null

    Item {
        id: touchArea
        x: (control.width - width) / 2
        width: control.look.touchWidth
        height: control.height
    }

    // The icon before the text, or above it; the two placed as the look aligns them.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Grid {
            x: control.look.horizontalAlignment === Qt.AlignHCenter ? (parent.width - width) / 2
             : control.look.horizontalAlignment === Qt.AlignRight ? parent.width - width : 0
            anchors.verticalCenter: parent.verticalCenter
            columns: control.look.iconAbove ? 1 : 2
            spacing: control.showsIcon && control.showsText ? control.spacing : 0
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Image {
                source: control.icon.source
                visible: control.showsIcon
            }
            Text {
                text: control.text
                visible: control.showsText
                font: control.font
                color: control.textColor
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        color: !control.enabled ? control.look.backgroundDisabled : control.down ? control.look.backgroundDown
             : control.checked ? control.look.backgroundChecked : control.look.background
        radius: control.look.radius
        border.width: control.visualFocus ? Math.max(2, control.look.borderWidth) : control.look.borderWidth
        border.color: control.visualFocus ? control.look.focus : control.look.border

        Skin {
            anchors.fill: parent
            look: control.look
            down: control.down
            checked: control.checked
            disabled: !control.enabled
        }
    }
}
