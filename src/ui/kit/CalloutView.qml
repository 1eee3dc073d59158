import QtQuick
import Kestrova.Kit

// What a callout shows of itself: the box and the arrow. The callout places its content over them.
Item {
    id: view

    required property Callout control
    readonly property look look: control.look
    readonly property bool pointsUpOrDown: control.side === Callout.Below || control.side === Callout.Above
    readonly property real arrow: look.partSize

    anchors.fill: parent

    Rectangle {
        x: view.control.box.x
        y: view.control.box.y
        width: view.control.box.width
        height: view.control.box.height
        color: view.look.background
        radius: view.look.radius
        border.color: view.look.border
        border.width: view.look.borderWidth
    }

    // The outer half of a square turned by 45 degrees; its edge covers the box's border where it joins.
    Item {
        x: view.control.side === Callout.Left ? view.control.box.right - view.look.borderWidth
         : view.pointsUpOrDown ? view.control.box.x + view.control.arrowPosition - view.arrow : 0
        y: view.control.side === Callout.Above ? view.control.box.bottom - view.look.borderWidth
         : view.pointsUpOrDown ? 0 : view.control.box.y + view.control.arrowPosition - view.arrow
        width: view.pointsUpOrDown ? 2 * view.arrow : view.arrow + view.look.borderWidth
        height: view.pointsUpOrDown ? view.arrow + view.look.borderWidth : 2 * view.arrow
        visible: view.arrow > 0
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
