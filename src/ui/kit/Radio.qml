import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// One choice of several: radios with one parent, or in one ButtonGroup, exclude each other.
T.RadioButton {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "Radio"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitIndicatorWidth + spacing + implicitContentWidth
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitIndicatorHeight + topPadding + bottomPadding,
                             implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    spacing: look.spacing
    font: look.font
    focusPolicy: Qt.StrongFocus

    indicator: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: control.look.partSize
        implicitHeight: control.look.partSize

        // The look's pictures of the box, where it has them.
        Image {
            anchors.fill: parent
            visible: control.look.icon !== ""
            sourceSize.width: width
            sourceSize.height: height
            source: control.look.iconFor(control.enabled, control.checked, control.down)
        }

        Rectangle {
            anchors.fill: parent
            visible: control.look.icon === ""
            radius: width / 2
            color: control.down ? control.look.backgroundDown : control.look.background
            border.width: control.visualFocus ? Math.max(2, control.look.borderWidth) : control.look.borderWidth
            border.color: control.visualFocus ? control.look.focus : control.look.border

            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                radius: width / 2
                color: control.look.accent
                visible: control.checked
            }
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.enabled ? control.look.text : control.look.textDisabled
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
