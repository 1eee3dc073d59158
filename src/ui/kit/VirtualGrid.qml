import QtQuick
import QtQuick.Templates as T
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

    // Where the grid has no full scroll bar, which takes over its scrolling, it shows a simple one.
    T.ScrollBar.vertical: SimpleScrollBar {
        orientation: Qt.Vertical
        visible: list.interactive && list.flow === GridView.FlowLeftToRight
    }
    T.ScrollBar.horizontal: SimpleScrollBar {
        orientation: Qt.Horizontal
        visible: list.interactive && list.flow === GridView.FlowTopToBottom
    }

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: list.look.background
    }
}
