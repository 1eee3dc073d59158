pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit
import Kestrova.MenuBar

// The menu bar that a window carries: the menus' titles in a row, and under the one pulled down its
// entries with their key equivalents.
Item {
    id: bar

    required property NativeMenuBar control

    implicitHeight: titles.implicitHeight + line.height
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        color: bar.control.barColor
    }

    Rectangle {
        id: line
        y: bar.height - height
        width: bar.width
        height: 1
        color: bar.control.lineColor
    }

    Row {
        id: titles

        Repeater {
            id: menus
            model: bar.control.menus

            T.AbstractButton {
                id: title
                required property var modelData
                required property int index
                readonly property bool open: bar.control.openMenu === index

                objectName: "menu-" + index
                implicitWidth: contentItem.implicitWidth + bar.control.titlePaddingX
                implicitHeight: contentItem.implicitHeight + bar.control.titlePaddingY
                focusPolicy: Qt.NoFocus
                text: modelData.title
                onClicked: bar.control.toggleMenu(index)
                onHoveredChanged: if (hovered) bar.control.hoverMenu(index)

                background: Rectangle {
                    color: bar.control.highlightColor
                    visible: title.open || title.hovered
                }
                contentItem: Label {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    styleName: "defaultSmallText"
                    text: title.text
                }

                // The entries, under the title, above everything that the window shows.
                Rectangle {
                    id: dropdown
                    objectName: "entries"

                    // As wide as its widest entry needs.
                    readonly property real widest: {
                        let widest = title.width;
                        for (let i = 0; i < entryRows.count; ++i) {
                            const row = entryRows.itemAt(i);
                            if (row)
                                widest = Math.max(widest, row.implicitWidth);
                        }
                        return widest;
                    }

                    visible: title.open
                    y: title.height
                    z: 1
                    width: widest
                    height: entries.implicitHeight
                    color: bar.control.barColor
                    border.color: bar.control.lineColor

                    Column {
                        id: entries
                        width: parent.width

                        Repeater {
                            id: entryRows
                            model: title.modelData.items

                            T.ItemDelegate {
                                id: entry
                                required property var modelData

                                objectName: modelData.separator ? "separator" : "entry-" + modelData.name
                                width: entries.width
                                implicitWidth: entryLabel.implicitWidth + shortcut.implicitWidth
                                               + 2 * bar.control.entryInset + bar.control.entryGap
                                implicitHeight: modelData.separator ? bar.control.separatorHeight
                                                                    : entryLabel.implicitHeight
                                                                      + bar.control.entryPaddingY
                                enabled: !modelData.separator
                                focusPolicy: Qt.NoFocus
                                text: modelData.label
                                onClicked: bar.control.choose(modelData.name)

                                background: Rectangle {
                                    color: bar.control.highlightColor
                                    visible: entry.hovered && !entry.modelData.separator
                                }
                                // The entry's parts stand in the entry itself: what a deferred content item holds
                                // takes no id, and the entry's size comes from its labels.
                                Rectangle {
                                    visible: entry.modelData.separator
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width
                                    height: 1
                                    color: bar.control.lineColor
                                }
                                Label {
                                    id: entryLabel
                                    visible: !entry.modelData.separator
                                    x: bar.control.entryInset
                                    anchors.verticalCenter: parent.verticalCenter
                                    styleName: "defaultSmallText"
                                    text: entry.text
                                }
                                Label {
                                    id: shortcut
                                    visible: !entry.modelData.separator
                                    x: parent.width - width - bar.control.entryInset
                                    anchors.verticalCenter: parent.verticalCenter
                                    styleName: "defaultSmallText"
                                    text: entry.modelData.shortcut
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
