import QtQuick
import Kestrova.Kit
import Kestrova.Share

// The side panel: the header across the top, below it the scrolling fields on the share background, or
// in their place the suggestions.
Item {
    id: view

    required property ShareScreen control

    anchors.fill: parent

    ShareHeader {
        id: header
        objectName: "shareHeader"
        width: parent.width
        height: header.view ? header.view.implicitHeight : 0
        title: view.control.headerTitle
        onClose: view.control.headerClosed()
    }

    Rectangle {
        y: header.height
        width: parent.width
        height: Math.max(0, parent.height - y)
        color: view.control.backgroundColor
    }

    ScrollContainer {
        id: scroller
        objectName: "form"
        y: header.height
        width: parent.width
        height: Math.max(0, parent.height - y)
        visible: !view.control.isRecipientListVisible
        contentWidth: availableWidth

        Item {
            implicitWidth: scroller.availableWidth
            implicitHeight: fields.implicitHeight + view.control.paddingTop + view.control.paddingBottom

            ShareFormFields {
                id: fields
                x: view.control.paddingLeft
                y: view.control.paddingTop
                width: Math.max(0, parent.width - view.control.paddingLeft - view.control.paddingRight)
                form: view.control
                showsAttachments: true
            }
        }
    }

    RecipientList {
        y: header.height
        width: parent.width
        height: Math.max(0, parent.height - y)
        form: view.control
        phoneRows: false
        inset: true
    }
}
