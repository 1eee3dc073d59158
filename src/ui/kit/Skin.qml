import QtQuick
import Kestrova.Kit

// The picture behind a control in its state, from its look: its edges keep their size while its middle
// stretches. It shows nothing where the look has no skin.
BorderImage {
    id: skin

    property look look
    property bool down
    property bool checked
    property bool disabled
    readonly property string picture: look.skinFor(!disabled, checked, down)
    readonly property bool sliced: look.skinGrid.width > 0 || look.skinGrid.height > 0

    source: picture
    visible: picture !== ""
    border.left: sliced ? Math.round(look.skinGrid.x) : 0
    border.top: sliced ? Math.round(look.skinGrid.y) : 0
    border.right: sliced ? Math.max(0, Math.round(sourceSize.width - look.skinGrid.x - look.skinGrid.width)) : 0
    border.bottom: sliced ? Math.max(0, Math.round(sourceSize.height - look.skinGrid.y - look.skinGrid.height)) : 0
    smooth: true
}
