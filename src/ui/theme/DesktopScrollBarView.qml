import QtQuick
import Kestrova.Kit
import Kestrova.Theme

// A desktop scroll bar: a step button at each end and a thumb on the track between them.
Item {
    id: view

    required property DesktopScrollBar control
    readonly property bool vertical: control.vertical
    readonly property real thickness: vertical ? width : height
    readonly property real trackLength: (vertical ? height : width) - 2 * thickness

    anchors.fill: parent

    Button {
        objectName: "decrement"
        width: view.thickness
        height: view.thickness
        styleName: view.vertical ? "scrollBarIncrementButton" : "hScrollBarIncrementButton"
        Accessible.name: "▲"
        autoRepeat: true
        onClicked: view.control.step(-1)
    }

    Button {
        id: track
        objectName: "track"
        x: view.vertical ? 0 : view.thickness
        y: view.vertical ? view.thickness : 0
        width: view.vertical ? view.thickness : view.trackLength
        height: view.vertical ? view.trackLength : view.thickness
        styleName: "scrollBarMinimumTrack"
        focusPolicy: Qt.NoFocus
        onPressed: view.control.scrollTo((view.vertical ? pressY / height : pressX / width) - view.control.visibleSize / 2)

        Button {
            id: thumb
            objectName: "thumb"
            readonly property real length: Math.max(view.thickness, view.control.visibleSize * view.trackLength)
            readonly property real travel: view.trackLength - length
            x: view.vertical ? 0 : view.control.position / Math.max(1e-6, 1 - view.control.visibleSize) * travel
            y: view.vertical ? view.control.position / Math.max(1e-6, 1 - view.control.visibleSize) * travel : 0
            width: view.vertical ? view.thickness : length
            height: view.vertical ? length : view.thickness
            visible: view.control.visibleSize < 1
            styleName: "scrollBarThumb"
            focusPolicy: Qt.NoFocus

            DragHandler {
                target: null
                xAxis.enabled: !view.vertical
                yAxis.enabled: view.vertical
                property real start: 0
                onActiveChanged: start = view.control.position
                onTranslationChanged: view.control.dragThumb(start, view.vertical ? translation.y : translation.x,
                                                              thumb.travel)
            }
        }
    }

    Button {
        objectName: "increment"
        x: view.vertical ? 0 : view.width - view.thickness
        y: view.vertical ? view.height - view.thickness : 0
        width: view.thickness
        height: view.thickness
        styleName: view.vertical ? "scrollBarDecrementButton" : "hScrollBarDecrementButton"
        Accessible.name: "▼"
        autoRepeat: true
        onClicked: view.control.step(1)
    }
}
