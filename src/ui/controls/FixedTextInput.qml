import QtQuick
import Kestrova.Kit
import Kestrova.Controls

// The text input of the app's forms: the kit's input that keeps itself in sight while it has the focus
// and announces Return or Enter as `enter`.
InputField {
    id: control

    signal enter()

    Styled.kind: "FixedTextInput"

    onActiveFocusChanged: ViewPortShift.fieldFocusChanged(control, activeFocus)
    onAccepted: control.enter()
    Component.onDestruction: ViewPortShift.fieldGone(control)
}
