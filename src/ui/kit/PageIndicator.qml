pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// A row of dots, one per page, the current one marked.
T.Control {
    id: control

    property string styleName
    readonly property look look: Styled.look
    property int count
    property int currentIndex

    Styled.kind: "PageIndicator"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    spacing: look.spacing
    Accessible.role: Accessible.Indicator
    Accessible.name: (currentIndex + 1) + " / " + count

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            model: control.count

            Rectangle {
                required property int index
                readonly property bool current: index === control.currentIndex

                implicitWidth: control.look.partSize
                implicitHeight: control.look.partSize
                radius: width / 2
                color: control.look.icon !== "" ? "transparent"
                     : current ? control.look.backgroundChecked : control.look.background

                Image {
                    anchors.fill: parent
                    visible: control.look.icon !== ""
                    sourceSize.width: width
                    sourceSize.height: height
                    source: parent.current && control.look.iconChecked !== "" ? control.look.iconChecked : control.look.icon
                }
            }
        }
    }
}
