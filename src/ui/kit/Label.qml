import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit

// A text in the font and colour of its style. Plain unless told otherwise, so that a text is never taken
// for markup by chance.
T.Label {
    id: control

    property string styleName
    readonly property look look: Styled.look

    Styled.kind: "Label"
    Styled.styleName: styleName

    topPadding: look.paddingTop
    bottomPadding: look.paddingBottom
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    font: look.font
    color: enabled ? look.text : look.textDisabled
    linkColor: look.accent
    horizontalAlignment: look.horizontalAlignment
    wrapMode: look.wrap ? Text.Wrap : Text.NoWrap
    // Plain unless the style reads its texts as simple HTML.
    textFormat: look.richText ? Text.StyledText : Text.PlainText

    background: Rectangle {
        color: control.look.background
        radius: control.look.radius
    }
}
