import QtQuick
import Kestrova.Kit
import Kestrova.Controls

// The text input of the app's forms: the kit's input that keeps itself in sight while it has the focus
// and announces the keys that submit it as `enter`, with their key code: Return or Enter (13) and, where
// the platform's own text fields are in use, Tab (9) and the soft keyboard's next key. There the Back key
// only ends the editing.
InputField {
    id: control

    signal enter(int keyCode)

    Styled.kind: "FixedTextInput"

    onActiveFocusChanged: ViewPortShift.fieldFocusChanged(control, activeFocus)
    CustomNativeTextEditor.onEnter: (keyCode) => control.enter(keyCode)
    Component.onDestruction: ViewPortShift.fieldGone(control)
}
