import QtQuick
import Kestrova.Kit

// A grid that makes renderers only for the cells in view, and reuses those that scroll out of it for the
// cells that scroll in. Its model is an ItemListModel; its delegate's root an ItemRenderer.
GridView {
    id: list

    property string styleName
    readonly property look look: Styled.look

    // The user began to move the list, by touch, by the mouse or by the wheel.
    signal scrollStarted()

    Styled.kind: "Grid"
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
