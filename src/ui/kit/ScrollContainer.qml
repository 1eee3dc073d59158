import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// Scrolls its one content by touch, wheel and its bars; the bars show while it moves.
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

    T.ScrollBar.vertical: T.ScrollBar {
        id: verticalBar
        parent: control
        x: control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: horizontalBar.active
        contentItem: Rectangle {
            implicitWidth: control.look.partSize
            implicitHeight: control.look.partSize
            radius: width / 2
            color: control.look.accent
            opacity: verticalBar.active && verticalBar.size < 1 ? 1 : 0
        }
    }

    T.ScrollBar.horizontal: T.ScrollBar {
        id: horizontalBar
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: verticalBar.active
        contentItem: Rectangle {
            implicitWidth: control.look.partSize
            implicitHeight: control.look.partSize
            radius: height / 2
            color: control.look.accent
            opacity: horizontalBar.active && horizontalBar.size < 1 ? 1 : 0
        }
    }
}
