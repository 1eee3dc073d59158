import QtQuick
import Kestrova.Theme

// What follows the finger while a slide or a presentation is dragged: its thumbnail over a soft shadow
// that falls to the lower right.
Item {
    id: view

    required property string source
    required property color shadowColor
    required property real shadowOffset

    // Layers that grow fainter outwards stand in for a blurred shadow, which the software renderer lacks.
    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: view.shadowOffset - index * view.shadowOffset / 4
            y: x
            width: view.width + 2 * index * view.shadowOffset / 4
            height: view.height + 2 * index * view.shadowOffset / 4
            radius: index * view.shadowOffset / 4
            color: view.shadowColor
            opacity: 0.35 / (index + 1)
        }
    }

    FittedImageLoader {
        objectName: "thumbnail"
        anchors.fill: parent
        source: view.source
    }
}
