import QtQuick
import Kestrova.Kit
import Kestrova.Share

// The suggested recipients, in the place of a share form's fields: one row per address, no gaps, scrolled
// up and down only. `inset` keeps the form's paddings around the rows; the rows end before the desktops'
// scroll bar, which lies over the list's right edge.
VirtualList {
    id: list

    required property AShareScreen form
    property bool phoneRows: true
    property bool inset: false
    property Item scrollBar: null

    objectName: "recipientList"
    visible: form.isRecipientListVisible
    model: form.suggestions
    spacing: 0
    flickableDirection: Flickable.VerticalFlick
    leftMargin: inset ? form.paddingLeft : 0
    rightMargin: Math.max(inset ? form.paddingRight : 0, scrollBar ? scrollBar.width : 0)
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

    Component.onCompleted: list.scrollBar = list.form.attachList(list)
}
