import Kestrova.Kit

// A button that stays down while it is on.
Button {
    Styled.kind: "ToggleButton"
    checkable: true
}
