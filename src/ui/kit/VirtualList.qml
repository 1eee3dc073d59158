import QtQuick
import Kestrova.Kit

// A list that makes renderers only for the rows in view, and reuses those that scroll out of it for the
// rows that scroll in. Its model is an ItemListModel; its delegate's root an ItemRenderer.
ListView {
    id: list

    property string styleName
    readonly property look look: Styled.look

    // The user began to move the list, by touch, by the mouse or by the wheel.
    signal scrollStarted()

    Styled.kind: "List"
    Styled.styleName: styleName

    reuseItems: true
    cacheBuffer: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onMovementStarted: scrollStarted()

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: list.look.background
    }
}
