import QtQuick
import Kestrova.Kit
import Kestrova.Theme

// A desktop scroll bar: a step button at each end and a thumb on the track between them.
Item {
    id: view

    required property DesktopScrollBar control
    readonly property bool vertical: control.vertical
    readonly property real thickness: control.thickness

    anchors.fill: parent

    Button {
        objectName: "decrement"
        width: view.thickness
        height: view.thickness
        styleName: view.vertical ? "scrollBarIncrementButton" : "hScrollBarIncrementButton"
        Accessible.name: view.control.decrementName
        autoRepeat: true
        onClicked: view.control.step(-1)
    }

    Button {
        id: track
        objectName: "track"
        anchors.fill: parent
        anchors.topMargin: view.vertical ? view.thickness : 0
        anchors.bottomMargin: view.vertical ? view.thickness : 0
        anchors.leftMargin: view.vertical ? 0 : view.thickness
        anchors.rightMargin: view.vertical ? 0 : view.thickness
        styleName: "scrollBarMinimumTrack"
        focusPolicy: Qt.NoFocus
        onPressed: view.control.pressTrackAt(view.vertical ? pressY / height : pressX / width)

        Button {
            id: thumb
            objectName: "thumb"
            x: view.vertical ? 0 : view.control.thumbStart
            y: view.vertical ? view.control.thumbStart : 0
            width: view.vertical ? view.thickness : view.control.thumbLength
            height: view.vertical ? view.control.thumbLength : view.thickness
            visible: view.control.visibleSize < 1
            styleName: "scrollBarThumb"
            focusPolicy: Qt.NoFocus

            DragHandler {
                target: null
                xAxis.enabled: !view.vertical
                yAxis.enabled: view.vertical
                property real start: 0
                onActiveChanged: start = view.control.position
                onTranslationChanged: view.control.dragThumb(start, view.vertical ? translation.y : translation.x)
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
        Accessible.name: view.control.incrementName
        autoRepeat: true
        onClicked: view.control.step(1)
    }
}
