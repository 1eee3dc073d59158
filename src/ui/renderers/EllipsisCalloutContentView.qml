pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Kit
import Kestrova.Renderers

// The actions of a content, one button above the other, each as wide as the widest, with white lines
// between those that show.
Column {
    id: view

    required property EllipsisCalloutContent control

    // A column sizes itself from its buttons, which take its width: the widest button gives it.
    width: Math.max(edit.implicitWidth, copy.implicitWidth, remove.implicitWidth, print.implicitWidth,
                            share.implicitWidth, separatorWidth)
    // A line is made this wide, then stretched to the buttons' width.
    readonly property real separatorWidth: view.control.separatorWidth

    component Action: ToggleButton {
        required property string event
        required property string iconUp
        required property string iconDown
        width: view.width
        styleName: "ellipsisCalloutButton"
        checkable: false
        icon.source: "image://theme/" + (down ? iconDown : iconUp)
        onClicked: view.control.choose(event)
    }
    component Separator: Rectangle {
        required property int after
        width: view.width
        height: 1
        color: view.control.separatorColor
        visible: view.control.separatorsVisible[after] ?? false
    }

    Action {
        id: edit
        objectName: "edit"
        event: "edit"
        iconUp: "content_list_edit_icon_up"
        iconDown: "content_list_edit_icon_down"
        text: view.control.label("button_context_edit")
        visible: view.control.editVisible
    }
    Separator { after: 0 }
    Action {
        id: copy
        objectName: "copy"
        event: "copy"
        iconUp: "content_list_copy_icon_up"
        iconDown: "content_list_copy_icon_down"
        text: view.control.label("button_context_copy")
        visible: view.control.editVisible
    }
    Separator { after: 1 }
    Action {
        id: remove
        objectName: "delete"
        event: "delete"
        iconUp: "content_list_delete_icon_up"
        iconDown: "content_list_delete_icon_down"
        text: view.control.label("button_context_delete")
        visible: view.control.editVisible
    }
    Separator { after: 2 }
    Action {
        id: print
        objectName: "print"
        event: "print"
        iconUp: "content_list_print_icon_up"
        iconDown: "content_list_print_icon_down"
        text: view.control.label("button_context_print")
        visible: view.control.printVisible
    }
    Separator { after: 3 }
    Action {
        id: share
        objectName: "share"
        event: "share"
        iconUp: "content_list_share_icon_up"
        iconDown: "content_list_share_icon_down"
        text: view.control.label("button_context_share")
        visible: view.control.shareVisible
    }
}
