import QtQuick
import Kestrova.Kit
import Kestrova.Share

// The suggested recipients, in the place of a share form's fields: one row per address, no gaps, scrolled
// up and down only. `inset` keeps the form's paddings around the rows.
VirtualList {
    id: list

    required property AShareScreen form
    property bool phoneRows: true
    property bool inset: false

    objectName: "recipientList"
    visible: form.isRecipientListVisible
    model: form.suggestions
    spacing: 0
    flickableDirection: Flickable.VerticalFlick
    leftMargin: inset ? form.paddingLeft : 0
    rightMargin: inset ? form.paddingRight : 0
    topMargin: inset ? form.paddingTop : 0
    bottomMargin: inset ? form.paddingBottom : 0
    delegate: phoneRows ? phoneRow : row

    Component {
        id: row
        RecipientListRenderer {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        }
    }
    Component {
        id: phoneRow
        PhoneRecipientListRenderer {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        }
    }

    Component.onCompleted: list.form.attachList(list)
}
