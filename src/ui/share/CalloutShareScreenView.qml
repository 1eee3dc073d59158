import QtQuick
import Kestrova.Kit
import Kestrova.Share

// The callout form: the fields at the callout's paddings, as high as they are, and in their place, as
// high as they, the suggestions.
Item {
    id: view

    required property CalloutShareScreen control

    anchors.fill: parent
    implicitHeight: fields.implicitHeight + control.paddingTop + control.paddingBottom

    ShareFormFields {
        id: fields
        objectName: "form"
        x: view.control.paddingLeft
        y: view.control.paddingTop
        width: Math.max(0, view.width - view.control.paddingLeft - view.control.paddingRight)
        visible: !view.control.isRecipientListVisible
        form: view.control
    }

    RecipientList {
        width: view.width
        height: view.implicitHeight
        form: view.control
    }
}
