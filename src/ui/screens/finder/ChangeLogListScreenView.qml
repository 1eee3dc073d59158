import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Finder

// The change log's hint, which stands in for the list when the log has no entries in the user's
// language; its margins make the screen's height then.
Item {
    id: view

    required property ChangeLogListScreen control

    width: parent ? parent.width : 0
    implicitHeight: hint.implicitHeight + 2 * control.hintMargin

    Label {
        id: hint

        objectName: "hint"
        x: view.control.hintMargin
        y: view.control.hintMargin
        width: Math.max(0, view.width - 2 * view.control.hintMargin)
        visible: !view.control.hasEntries
        styleName: "defaultMediumText"
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: view.control.hint
    }
}
