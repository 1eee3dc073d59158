pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// A row of dots, one per page, the current one marked; a tap on a dot may choose its page.
T.PageIndicator {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "PageIndicator"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    spacing: look.spacing

    delegate: Rectangle {
        required property int index

        implicitWidth: control.look.partSize
        implicitHeight: control.look.partSize
        radius: width / 2
        color: index === control.currentIndex ? control.look.backgroundChecked : control.look.background
    }

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            model: control.count
            delegate: control.delegate
        }
    }
}
