import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit
import Kestrova.Controls

// The message field of the share forms: several lines wrapped at the field's width and scrolled within
// its height, in the look of the forms' text inputs. `input` is the text area itself.
Flickable {
    id: field

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    readonly property alias input: area

    // Return sends instead of breaking the line, as where the platform's own editors are in use; Shift and
    // Return still break it, so that a message can have several paragraphs.
    property bool submitsOnReturn: false

    signal enter()

    function returnPressed(event) {
        const sends = field.submitsOnReturn && !(event.modifiers & Qt.ShiftModifier)
        event.accepted = sends
        if (sends)
            field.enter()
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: area.implicitHeight

    T.TextArea.flickable: T.TextArea {
        id: area

        readonly property look look: Styled.look

        objectName: "messageField"
        Styled.kind: "FixedTextInput"
        topPadding: look.paddingTop
        bottomPadding: look.paddingBottom
        leftPadding: look.paddingLeft
        rightPadding: look.paddingRight
        font: look.font
        color: enabled ? look.text : look.textDisabled
        selectionColor: look.accent
        selectedTextColor: look.textChecked
        placeholderTextColor: look.textDisabled
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText

        Keys.onReturnPressed: (event) => field.returnPressed(event)
        Keys.onEnterPressed: (event) => field.returnPressed(event)
        onActiveFocusChanged: ViewPortShift.fieldFocusChanged(area, activeFocus)
        Component.onDestruction: ViewPortShift.fieldGone(area)

        Text {
            x: area.leftPadding
            y: area.topPadding
            width: area.width - area.leftPadding - area.rightPadding
            text: area.placeholderText
            font: area.look.promptFont.pixelSize > 0 ? area.look.promptFont : area.font
            color: area.placeholderTextColor
            elide: Text.ElideRight
            visible: !area.length && !area.preeditText
        }

        background: Rectangle {
            color: area.enabled ? area.look.background : area.look.backgroundDisabled
            radius: area.look.radius
            border.width: area.activeFocus ? Math.max(2, area.look.borderWidth) : area.look.borderWidth
            border.color: area.activeFocus ? area.look.focus : area.look.border

            Skin {
                anchors.fill: parent
                look: area.look
                down: area.activeFocus
                disabled: !area.enabled
            }
        }
    }
}
