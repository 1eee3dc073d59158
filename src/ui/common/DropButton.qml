import QtQuick
import Kestrova.Kit

// A toggle button that drags can be dropped on, such as a trash button. It takes a drag that carries one of
// its formats, the first in its list that the drag has, and reports the value that the drag carries under
// that format as it enters, leaves or is dropped. Without formats it takes no drag.
ToggleButton {
    id: control

    // In order of preference.
    property alias formats: target.formats
    // The format of the drag over the button; empty when there is none.
    readonly property alias currentFormat: target.acceptedFormat

    signal dropButtonDragEnter(var value)
    signal dropButtonDragExit(var value)
    signal dropButtonDragDrop(var value)

    Styled.kind: "DropButton"

    DropTarget {
        id: target
        anchors.fill: parent
        onDragEntered: (format, value) => control.dropButtonDragEnter(value)
        onDragExited: (format, value) => control.dropButtonDragExit(value)
        onDropped: (format, value) => control.dropButtonDragDrop(value)
    }
}
