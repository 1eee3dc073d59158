import QtQuick
import Kestrova.Kit

// A dialog's title or description: wrapped to the box's width, marked up only where its dialog says so,
// and left out while empty.
Label {
    property bool isMarkup

    width: parent ? parent.width : 0
    wrapMode: Text.Wrap
    textFormat: isMarkup ? Text.RichText : Text.PlainText
    visible: text !== ""
}
