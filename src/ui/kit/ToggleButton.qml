import Kestrova.Kit

// A button that stays down while it is on.
Button {
    Styled.kind: "ToggleButton"
    // A tap selects it unless its look says otherwise.
    checkable: look.toggle !== 0
}
