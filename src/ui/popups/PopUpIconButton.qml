import QtQuick
import Kestrova.Kit
import Kestrova.Popups

// An icon button of a viewer's tool bar. The bar decides whether it shows and whether a toggle is on; a
// tap is one call to the bar.
IconButton {
    id: iconButton

    required property WebViewPopUpHeader bar
    required property int button
    property bool toggles: false
    property string upIcon
    property string downIcon
    property string selectedUpIcon: upIcon
    property string selectedDownIcon: downIcon
    readonly property bool selected: (bar.selectedButtons & button) !== 0

    styleName: toggles ? "iconOnlyToggleButton" : "iconOnlyButton"
    checkable: false
    checked: selected
    visible: (bar.buttons & button) !== 0
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    icon.source: bar.iconSource(selected ? (down ? selectedDownIcon : selectedUpIcon) : (down ? downIcon : upIcon))
    Accessible.name: bar.accessibleName(button)
    onClicked: toggles ? bar.toggle(button) : bar.press(button)
}
