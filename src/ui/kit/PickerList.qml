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

    // A row of the pop-up list, pressed or chosen in the down look.
    delegate: T.ItemDelegate {
        id: entry

        required property int index
        readonly property look look: Styled.look
        readonly property bool shownDown: down || highlighted || control.currentIndex === index

        Styled.kind: "PickerList"
        Styled.styleName: "pickerListItem"

        width: ListView.view ? ListView.view.width : 0
        implicitHeight: Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
        topPadding: look.paddingTop
        bottomPadding: look.paddingBottom
        leftPadding: look.paddingLeft
        rightPadding: look.paddingRight
        text: control.textAt(index)
        highlighted: control.highlightedIndex === index
        font: look.fontFor(shownDown)

        contentItem: Text {
            text: entry.text
            font: entry.font
            color: entry.shownDown ? entry.look.textDown : entry.look.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: entry.look.wrap ? Text.Wrap : Text.NoWrap
            elide: entry.look.wrap ? Text.ElideNone : Text.ElideRight
        }
        background: Rectangle {
            color: entry.shownDown ? entry.look.backgroundDown : entry.look.background

            Skin {
                anchors.fill: parent
                look: entry.look
                down: entry.shownDown
                checked: entry.shownDown
            }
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

    // The looks of the pop-up and of a callout, taken while the picker stands on the stage, before the
    // pop-up first opens.
    Item {
        id: popUpStyle
        visible: false
        Styled.kind: "PickerList"
        Styled.styleName: "pickerListPopUp"
    }
    Item {
        id: calloutStyle
        visible: false
        Styled.kind: "Callout"
    }

    // The whole list to choose from: a callout at the picker where the screen is a tablet's size or
    // larger, else a panel in the middle of the stage. The pop-up and its list are made with the picker, not
    // when first opened: their ids ask for that.
    popup: T.Popup { // qmllint disable deferred-property-id
        id: popUp

        readonly property look look: popUpStyle.Styled.look
        readonly property look calloutLook: calloutStyle.Styled.look
        readonly property bool centred: look.horizontalAlignment === Qt.AlignHCenter
        readonly property real arrow: centred || calloutLook.icon === "" ? 0 : calloutLook.partSize
        readonly property real available: centred && parent ? parent.height - 2 * look.spacing
                                                            : control.Window.height
        readonly property real limit: look.maxHeight > 0 ? Math.min(look.maxHeight, available) : available

        parent: (centred ? control.Window.contentItem : control) as Item
        x: centred && parent ? (parent.width - width) / 2 : 0
        y: centred && parent ? (parent.height - height) / 2 : control.height
        width: centred && parent ? parent.width - 2 * look.spacing : Math.max(control.width, look.minWidth)
        implicitHeight: Math.min(limit, contentItem.implicitHeight + topPadding + bottomPadding)
        margins: 0
        topPadding: (centred ? look.paddingTop : calloutLook.paddingTop) + arrow
        bottomPadding: centred ? look.paddingBottom : calloutLook.paddingBottom
        leftPadding: centred ? look.paddingLeft : calloutLook.paddingLeft
        rightPadding: centred ? look.paddingRight : calloutLook.paddingRight

        contentItem: ListView { // qmllint disable deferred-property-id
            id: entries

            readonly property look look: Styled.look

            Styled.kind: "List"

            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: SimpleScrollBar {
                orientation: Qt.Vertical
            }

            Rectangle {
                parent: entries
                anchors.fill: parent
                z: -1
                color: entries.look.background
            }
        }

        background: Item {
            // The panel on a phone.
            Skin {
                anchors.fill: parent
                visible: popUp.centred
                look: popUp.look
            }

            // The callout's box below its arrow, and the arrow pointing up at the picker.
            Item {
                anchors.fill: parent
                anchors.topMargin: popUp.arrow
                visible: !popUp.centred

                Rectangle {
                    anchors.fill: parent
                    color: popUp.calloutLook.skin !== "" ? "transparent" : popUp.calloutLook.background
                    radius: popUp.calloutLook.radius
                    border.color: popUp.calloutLook.border
                    border.width: popUp.calloutLook.borderWidth

                    Skin {
                        anchors.fill: parent
                        look: popUp.calloutLook
                    }
                }
            }
            // At its own size, overlapping the box's top edge as a callout's arrow does.
            Image {
                x: Math.min(control.width, popUp.width) / 2 - width / 2
                y: 0
                source: popUp.calloutLook.icon
                visible: popUp.arrow > 0
            }
        }
    }
}
