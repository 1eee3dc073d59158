import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// The thin bar of a list or container that has no full scroll bar: its thumb, a skin of the theme, shows
// while the content moves and it has more than fits.
T.ScrollBar {
    id: bar

    readonly property look look: Styled.look

    Styled.kind: "SimpleScrollBar"
    Styled.styleName: vertical ? "vertical" : "horizontal"

    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    interactive: false
    focusPolicy: Qt.NoFocus

    contentItem: Item {
        objectName: "thumb"

        Styled.kind: "Button"
        Styled.styleName: bar.vertical ? "krv-vertical-simple-scroll-bar-thumb"
                                       : "krv-horizontal-simple-scroll-bar-thumb"
        implicitWidth: Styled.look.minWidth
        implicitHeight: Styled.look.minHeight
        opacity: bar.active && bar.size < 1 ? 1 : 0
        visible: opacity > 0

        Skin {
            anchors.fill: parent
            look: parent.Styled.look
        }
    }
}
