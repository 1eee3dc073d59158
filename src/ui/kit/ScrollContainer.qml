import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// Scrolls its one content by touch, wheel and its simple bars, which show while it moves.
T.ScrollView {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "ScrollContainer"
    Styled.styleName: styleName

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight

    background: Rectangle {
        color: control.look.background
        radius: control.look.radius
    }

    T.ScrollBar.vertical: SimpleScrollBar {
        id: verticalBar
        parent: control
        orientation: Qt.Vertical
        x: control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: horizontalBar.active
    }

    T.ScrollBar.horizontal: SimpleScrollBar {
        id: horizontalBar
        parent: control
        orientation: Qt.Horizontal
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: verticalBar.active
    }
}
