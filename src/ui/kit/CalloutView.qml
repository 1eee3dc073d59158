import QtQuick
import Kestrova.Kit

// What a callout shows of itself: the box and the arrow. The callout places its content over them.
Item {
    id: view

    required property Callout control
    readonly property look look: control.look
    readonly property bool pointsUpOrDown: control.side === Callout.Below || control.side === Callout.Above
    readonly property real arrow: look.partSize
    // A look with a skin draws its box and its arrow from pictures: the arrow's picture points up and is
    // turned to the side of the origin, overlapping the box.
    readonly property bool pictured: look.skin !== "" || look.icon !== ""

    anchors.fill: parent

    Rectangle {
        x: view.control.box.x
        y: view.control.box.y
        width: view.control.box.width
        height: view.control.box.height
        color: view.look.skin !== "" ? "transparent" : view.look.background
        radius: view.look.radius
        border.color: view.look.border
        border.width: view.look.borderWidth

        Skin {
            anchors.fill: parent
            look: view.look
        }
    }

    Image {
        readonly property point tip: view.control.side === Callout.Below
                                     ? Qt.point(view.control.box.x + view.control.arrowPosition, height / 2)
                                     : view.control.side === Callout.Above
                                     ? Qt.point(view.control.box.x + view.control.arrowPosition, view.height - height / 2)
                                     : view.control.side === Callout.Right
                                     ? Qt.point(height / 2, view.control.box.y + view.control.arrowPosition)
                                     : Qt.point(view.width - height / 2, view.control.box.y + view.control.arrowPosition)
        x: tip.x - width / 2
        y: tip.y - height / 2
        source: view.look.icon
        visible: view.look.icon !== "" && view.arrow > 0
        rotation: view.control.side === Callout.Above ? 180 : view.control.side === Callout.Right ? -90
                : view.control.side === Callout.Left ? 90 : 0
    }

    // The outer half of a square turned by 45 degrees; its edge covers the box's border where it joins.
    Item {
        x: view.control.side === Callout.Left ? view.control.box.right - view.look.borderWidth
         : view.pointsUpOrDown ? view.control.box.x + view.control.arrowPosition - view.arrow : 0
        y: view.control.side === Callout.Above ? view.control.box.bottom - view.look.borderWidth
         : view.pointsUpOrDown ? 0 : view.control.box.y + view.control.arrowPosition - view.arrow
        width: view.pointsUpOrDown ? 2 * view.arrow : view.arrow + view.look.borderWidth
        height: view.pointsUpOrDown ? view.arrow + view.look.borderWidth : 2 * view.arrow
        visible: view.arrow > 0 && !view.pictured
        clip: true

        Rectangle {
            width: view.arrow * Math.SQRT2
            height: width
            rotation: 45
            x: (view.control.side === Callout.Left ? view.look.borderWidth : view.arrow) - width / 2
            y: (view.control.side === Callout.Above ? view.look.borderWidth : view.arrow) - height / 2
            color: view.look.background
            border.color: view.look.border
            border.width: view.look.borderWidth
            antialiasing: true
        }
    }
}
