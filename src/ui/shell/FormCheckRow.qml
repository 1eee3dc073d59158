import QtQuick
import Kestrova.Kit
import Kestrova.Shell

// A check-box row of a sign-in form: the box at 30 % (20 % on phones, or the form's own caption width)
// beside its label, which may hold simple HTML. The label's own content comes from the form.
Item {
    id: row

    required property ASignInFormDialog dialog
    required property string fieldName
    default property alias labelContent: labelCell.data
    property string accessibleName
    readonly property real labelWidth: labelCell.width
    property real captionWidth: width * (dialog.isPhone ? 0.2 : 0.3)

    width: parent ? parent.width : 0
    implicitHeight: Math.max(box.implicitHeight, labelCell.childrenRect.height)

    Check {
        id: box
        objectName: row.fieldName
        x: labelCell.x - width
        width: implicitWidth
        Accessible.name: row.accessibleName
        onToggled: row.dialog.setChecked(row.fieldName, checked)
    }
    Item {
        id: labelCell
        x: row.captionWidth
        width: parent.width - x
        height: childrenRect.height
    }
}
