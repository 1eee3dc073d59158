import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Lists

// A row of the phone's lists: as a content row the thumbnail at the left, the title and the date line
// beside it, the share button and the favourite toggle at the right edge; as a folder row the icon, the
// title and the arrow.
Item {
    id: view

    required property MixedContentListRenderer control
    readonly property bool contentRow: control.contentRow
    readonly property real pad: view.control.padding
    readonly property real gap: view.control.gap
    readonly property real buttonsWidth: Math.max(shareBtn.width, favoriteBtn.width)
    readonly property real pictureWidth: contentRow ? control.thumbWidth : control.iconWidth

    anchors.fill: parent
    implicitHeight: contentRow
                    ? Math.max(view.control.thumbRowHeight,
                               2 * pad + titleTf.implicitHeight + subTitleTf.implicitHeight,
                               2 * pad + shareBtn.height + gap + favoriteBtn.height)
                    : view.control.folderRowHeight

    ToggleButton {
        objectName: "skin"
        anchors.fill: parent
        styleName: "mixedContentListButton"
        checkable: false
        checked: view.control.down
    }

    Rectangle {
        objectName: "hover"
        width: view.width
        height: view.height - view.control.separatorHeight
        color: view.control.hoverColor
        visible: view.control.down
    }

    Rectangle {
        objectName: "thumbBg"
        width: view.pictureWidth
        height: view.height - view.control.separatorHeight
        color: view.control.thumbBackgroundColor
        visible: view.contentRow
    }

    Image {
        id: thumb
        objectName: "thumb"
        readonly property real margin: view.control.pictureMargin
        x: margin
        y: margin
        width: Math.max(0, view.pictureWidth - 2 * margin)
        height: Math.max(0, view.height - view.control.separatorHeight - 2 * margin)
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
        source: view.control.imageSource
        visible: source != "" && status === Image.Ready
        onStatusChanged: if (status === Image.Ready) view.control.onThumbComplete(thumb)
    }

    Label {
        id: titleTf
        objectName: "titleTf"
        x: view.pictureWidth + view.gap
        y: view.contentRow ? (view.height - height - subTitleTf.height) / 2 : (view.height - height) / 2
        width: Math.max(0, view.contentRow ? view.width - view.pictureWidth - 2 * view.gap - view.buttonsWidth - view.pad
                                           : view.width - view.pictureWidth - 2 * view.gap - arrow.width - view.pad)
        styleName: "mixedContentListTitle"
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        text: view.control.titleHtml
    }

    Label {
        id: subTitleTf
        objectName: "subTitleTf"
        x: titleTf.x
        y: titleTf.y + titleTf.height
        styleName: "mixedContentListSubTitle"
        textFormat: Text.StyledText
        text: view.control.subTitleHtml
        visible: view.contentRow
    }

    Image {
        objectName: "attachmentMarker"
        x: subTitleTf.x + subTitleTf.width + view.gap
        y: subTitleTf.y
        source: "image://theme/content_list_attachment_marker"
        visible: view.contentRow && view.control.attachmentVisible
    }

    IconButton {
        id: shareBtn
        objectName: "shareBtn"
        x: view.width - width - view.pad
        y: view.gap
        styleName: "iconOnlyButton"
        checkable: false
        visible: view.contentRow && view.control.shareVisible
        Accessible.name: view.control.plainTitle
        icon.source: down ? "image://theme/content_list_phone_share_icon_down"
                          : "image://theme/content_list_phone_share_icon_up"
        onClicked: view.control.onShareButtonTriggered()
    }

    IconButton {
        id: favoriteBtn
        objectName: "favoriteBtn"
        x: view.width - width - view.pad
        y: view.height - height - view.gap
        styleName: "iconOnlyToggleButton"
        checkable: false
        checked: view.control.favorite
        visible: view.contentRow
        Accessible.name: view.control.plainTitle
        icon.source: view.control.favorite
                     ? (down ? "image://theme/content_list_phone_favorite_marker_down_pos"
                             : "image://theme/content_list_phone_favorite_marker_up_pos")
                     : (down ? "image://theme/content_list_phone_favorite_marker_down_neg"
                             : "image://theme/content_list_phone_favorite_marker_up_neg")
        onClicked: view.control.onFavoriteButtonChange(!view.control.favorite)
    }

    Image {
        id: arrow
        objectName: "arrow"
        x: view.width - width - view.pad
        y: (view.height - height) / 2
        source: "image://theme/content_list_arrow_icon"
        visible: !view.contentRow
    }
}
