import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Renderers

// A content list item, placed as a tile or as a row: the background, the picture on its own background, the
// title with a presentation's subtitle beneath it, the date line, the ellipsis button, the favourite toggle
// and the two markers.
Item {
    id: view

    required property AContentListRenderer control
    readonly property bool tile: control.tile
    readonly property real pad: control.padding
    // The height of a tile's picture area, the width of a row's picture column. A tile's picture gives way
    // where the texts below it would leave no room for a line of the title.
    readonly property real imageArea: tile ? Math.max(0, Math.min(0.66 * height, height - textsHeight))
                                           : (control as ContentRowListRenderer)?.imageWidth ?? 0
    // What a tile's texts need below its picture: a line of the title, the markers where they stand above
    // the date line, the date line, and the paddings between them.
    readonly property real textsHeight: 3 * pad + titleLineHeight + subTitleTextField.height
                                        + (markersAbove ? pad / 2 + Math.max(attachmentMarker.height,
                                                                             placeholdersMarker.height) : 0)
    readonly property real titleLineHeight: control.titleLineHeight(control.title, titleTextField.font)
    // The title and the subtitle beneath it, as far as they show.
    readonly property real titleBlockHeight: (titleTextField.visible ? titleTextField.height : 0)
                                             + (presentationSubtitleTextField.visible
                                                ? presentationSubtitleTextField.height : 0)
    // A row's markers stand beside its date line, centred on it.
    readonly property real markerY: subTitleTextField.y + subTitleTextField.height / 2
    // A tile's markers follow its date line where they fit before the favourite toggle, else stand above it.
    readonly property bool markersAbove: (attachmentMarker.visible || placeholdersMarker.visible)
                                         && !control.markersFitBeside(subTitleTextField.x + subTitleTextField.width,
                                                                      Math.max(attachmentMarker.width,
                                                                               placeholdersMarker.width),
                                                                      favoriteButton.x + favoriteButton.leftPadding)
    readonly property real markersAboveY: subTitleTextField.y - view.pad / 2

    anchors.fill: parent
    // What a row's texts need, where a narrow row wraps a long title onto several lines.
    implicitHeight: tile ? 0 : titleBlockHeight + subTitleTextField.height + 3 * pad

    // The renderer takes the item's touches; its skin shows it hovered or selected.
    Skin {
        objectName: "button"
        anchors.fill: parent
        Styled.kind: "ToggleButton"
        Styled.styleName: "contentListButton"
        look: Styled.look
        checked: view.control.down
    }

    Rectangle {
        objectName: "imageBackground"
        x: view.control.edge
        y: view.control.edge
        width: (view.tile ? view.width : view.imageArea) - 2 * view.control.edge
        height: view.tile ? view.imageArea : view.height - 2 * view.control.edge
        color: view.control.imageBackgroundColor
    }

    FittedImageLoader {
        objectName: "image"
        x: view.pad
        y: view.pad
        width: Math.max(0, (view.tile ? view.width : view.imageArea) - 2 * view.pad)
        height: Math.max(0, (view.tile ? view.imageArea : view.height) - 2 * view.pad)
        seamless: false
        source: view.control.imageSource
        visible: source !== ""
    }

    Text {
        id: titleTextField
        objectName: "titleTextField"
        x: view.tile ? view.pad : view.imageArea + view.control.textIndent
        y: view.tile ? view.imageArea + view.pad
                     : (view.height - (view.titleBlockHeight + view.pad + subTitleTextField.height)) / 2
        // A row's title keeps clear of its buttons where the row is narrow, beside a share panel.
        width: Math.max(0, view.tile ? view.width - 3 * view.pad - ellipsisButton.width
                                     : Math.min(0.5 * view.width, (ellipsisButton.visible ? ellipsisButton.x
                                                                   : favoriteButton.x) - view.pad - x))
        // A tile's title ends a padding above its date line; a row's leaves room for its date line.
        readonly property real room: view.tile ? (view.markersAbove ? attachmentMarker.y : subTitleTextField.y)
                                                 - view.pad - y
                                               : view.height - 3 * view.pad - subTitleTextField.height
        readonly property int lines: view.control.titleLines(text, room, font)
        visible: lines > 0
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideRight
        maximumLineCount: Math.max(1, lines)
        font.pixelSize: view.control.titleSize
        color: view.control.titleColor
        text: view.control.title
    }

    Text {
        id: presentationSubtitleTextField
        objectName: "presentationSubtitleTextField"
        x: titleTextField.x
        y: titleTextField.y + titleTextField.height
        width: titleTextField.width
        // Beneath a whole title, in the room that it leaves.
        readonly property int lines: view.control.presentationSubtitleLines(text, titleTextField.room,
                                                                            titleTextField.lines,
                                                                            titleTextField.height,
                                                                            titleTextField.truncated,
                                                                            titleTextField.font, font)
        visible: lines > 0
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideRight
        maximumLineCount: Math.max(1, lines)
        font.pixelSize: view.control.presentationSubtitleSize
        color: view.control.presentationSubtitleColor
        text: view.control.presentationSubtitle
    }

    Text {
        id: subTitleTextField
        objectName: "subTitleTextField"
        x: titleTextField.x
        y: view.tile ? view.height - height - view.pad : titleTextField.y + view.titleBlockHeight + view.pad
        // A tile's date line ends a padding before the favourite toggle's icon, which shares its foot; in
        // the narrowest tiles it wraps there and rises into the title's room.
        width: view.tile ? Math.max(0, Math.min(implicitWidth, favoriteButton.x + favoriteButton.leftPadding
                                                               - view.pad - x))
                         : implicitWidth
        textFormat: Text.PlainText
        font.pixelSize: view.control.subTitleSize
        color: view.control.subTitleColor
        wrapMode: view.tile ? Text.Wrap : Text.NoWrap
        text: view.control.subTitle
    }

    IconButton {
        id: ellipsisButton
        objectName: "ellipsisButton"
        // In a row it stands beside the favourite toggle: stacked, their touch areas would overlap in a
        // row's height, and the toggle would take the taps meant for it.
        x: view.tile ? view.width - width : favoriteButton.x - width
        y: view.tile ? view.imageArea + view.pad : (view.height - height) / 2
        styleName: "iconOnlyButton"
        checkable: false
        visible: view.control.ellipsisVisible
        Accessible.name: view.control.plainTitle
        icon.source: down || view.control.actionsOpen ? "image://theme/content_list_ellipsis_icon_down"
                                                      : "image://theme/content_list_ellipsis_icon_up"
        onClicked: view.control.onEllipsisButtonTriggered(ellipsisButton)
    }

    Image {
        id: attachmentMarker
        objectName: "attachmentMarker"
        x: view.markersAbove ? subTitleTextField.x : subTitleTextField.x + subTitleTextField.width + view.pad
        y: view.markersAbove ? view.markersAboveY - height
                             : view.tile ? view.height - height - view.pad : view.markerY - height / 2
        source: "image://theme/content_list_attachment_marker"
        visible: view.control.attachmentMarkerVisible
    }

    Image {
        id: placeholdersMarker
        objectName: "hasPlaceholdersMarker"
        x: attachmentMarker.x
        y: view.markersAbove ? view.markersAboveY - height
                             : view.tile ? view.height - height - view.pad : view.markerY - height / 2
        source: "image://theme/slide_has_placeholders"
        visible: view.control.placeholdersMarkerVisible
    }

    IconButton {
        id: favoriteButton
        objectName: "favoriteButton"
        x: view.tile ? view.width - width : view.width - view.pad - width
        y: view.tile ? view.height - height : (view.height - height) / 2
        styleName: "iconOnlyToggleButton"
        checkable: false
        checked: view.control.favorite
        Accessible.name: view.control.plainTitle
        icon.source: view.control.favorite
                     ? (down ? "image://theme/content_list_favorite_marker_down_pos"
                             : "image://theme/content_list_favorite_marker_up_pos")
                     : (down ? "image://theme/content_list_favorite_marker_down_neg"
                             : "image://theme/content_list_favorite_marker_up_neg")
        onClicked: view.control.onFavoriteMarkerChange(!view.control.favorite)
    }
}
