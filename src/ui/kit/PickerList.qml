pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// Shows the chosen entry of a list and opens the whole list to choose another, by touch, click or keys.
T.ComboBox {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "PickerList"
    Styled.styleName: styleName

    implicitWidth: Math.max(look.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight + look.partSize + look.spacing
    font: look.font
    focusPolicy: Qt.StrongFocus

    delegate: T.ItemDelegate {
        id: entry

        required property int index

        width: control.popup.availableWidth
        implicitHeight: Math.max(control.look.minHeight, implicitContentHeight + topPadding + bottomPadding)
        topPadding: control.topPadding
        bottomPadding: control.bottomPadding
        leftPadding: control.look.paddingLeft
        rightPadding: control.look.paddingRight
        text: control.textAt(index)
        highlighted: control.highlightedIndex === index
        font: control.font

        contentItem: Text {
            text: entry.text
            font: entry.font
            color: entry.highlighted ? control.look.textDown : control.look.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: entry.highlighted ? control.look.backgroundDown : control.look.background
        }
    }

    indicator: Item {
        x: control.width - width - control.look.paddingRight
        y: (control.height - height) / 2
        width: control.look.partSize
        height: control.look.icon !== "" ? control.look.partSize : control.look.partSize / 2

        Image {
            anchors.fill: parent
            visible: control.look.icon !== ""
            sourceSize.width: width
            sourceSize.height: height
            source: control.down && control.look.iconDown !== "" ? control.look.iconDown : control.look.icon
        }
        Rectangle {
            anchors.fill: parent
            visible: control.look.icon === ""
            radius: height / 2
            color: control.look.accent
        }
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: control.enabled ? control.look.text : control.look.textDisabled
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: !control.enabled ? control.look.backgroundDisabled : control.down ? control.look.backgroundDown
             : control.look.background
        radius: control.look.radius
        border.width: control.visualFocus ? Math.max(2, control.look.borderWidth) : control.look.borderWidth
        border.color: control.visualFocus ? control.look.focus : control.look.border

        Skin {
            anchors.fill: parent
            look: control.look
            down: control.down || control.popup.visible
            disabled: !control.enabled
        }
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight, control.Window.height - control.height)
        padding: control.look.borderWidth

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
        }
        background: Rectangle {
            color: control.look.background
            radius: control.look.radius
            border.width: control.look.borderWidth
            border.color: control.look.border
        }
    }
}
