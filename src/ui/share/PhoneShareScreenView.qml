import QtQuick
import Kestrova.Kit
import Kestrova.Share

// The phone form: the content's title, the fields and its attachments scrolling over the whole screen, or
// only the word that the content cannot be shared; in their place the suggestions while they are shown.
Item {
    id: view

    required property PhoneShareScreen control

    anchors.fill: parent

    ScrollContainer {
        id: scroller
        objectName: "form"
        anchors.fill: parent
        visible: !view.control.isRecipientListVisible
        contentWidth: availableWidth

        Item {
            implicitWidth: scroller.availableWidth
            implicitHeight: column.implicitHeight + view.control.paddingTop + view.control.paddingBottom

            Column {
                id: column
                x: view.control.paddingLeft
                y: view.control.paddingTop
                width: Math.max(0, parent.width - view.control.paddingLeft - view.control.paddingRight)
                spacing: view.control.gap

                Label {
                    objectName: "titleLine"
                    width: parent.width
                    visible: view.control.shareable && text !== ""
                    styleName: "defaultBigText"
                    wrapMode: Text.WordWrap
                    text: view.control.titleLine
                }
                Label {
                    objectName: "notShareable"
                    width: parent.width
                    visible: !view.control.shareable
                    styleName: "defaultMediumText"
                    wrapMode: Text.WordWrap
                    text: view.control.label("form_label_not_shareable")
                }
                ShareFormFields {
                    width: parent.width
                    visible: view.control.shareable
                    form: view.control
                    showsAttachments: true
                }
            }
        }
    }

    RecipientList {
        anchors.fill: parent
        form: view.control
        inset: true
    }
}
