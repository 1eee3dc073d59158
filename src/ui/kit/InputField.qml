import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// A one-line text input with a prompt that shows while it is empty.
T.TextField {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "TextInput"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, contentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    font: look.font
    color: enabled ? look.text : look.textDisabled
    selectionColor: look.accent
    selectedTextColor: look.textChecked
    placeholderTextColor: look.textDisabled
    verticalAlignment: TextInput.AlignVCenter

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.look.promptFont.pixelSize > 0 ? control.look.promptFont : control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: !control.length && !control.preeditText
    }

    background: Rectangle {
        color: control.enabled ? control.look.background : control.look.backgroundDisabled
        radius: control.look.radius
        border.width: control.activeFocus ? Math.max(2, control.look.borderWidth) : control.look.borderWidth
        border.color: control.activeFocus ? control.look.focus : control.look.border

        Skin {
            anchors.fill: parent
            look: control.look
            down: control.activeFocus
            disabled: !control.enabled
        }
    }
}
