import QtQuick
import Kestrova.Kit
import Kestrova.Popups

// The viewer's tool bar: its title at the left, the row of buttons at the right, both centred in the
// part above the strip that a subclass adds; the shadow lies under the bar.
Item {
    id: view

    required property WebViewPopUpHeader control
    readonly property real upperHeight: height - control.stripHeight
    readonly property real buttonWidth: closeButton.implicitWidth
    // The title's part of the width, as the slider reckons its room.
    readonly property real titleShare: title.visible ? Math.min(title.implicitWidth, width * 0.4) + control.gap : 0
    readonly property real freeRowWidth: Math.max(0, width - control.paddingLeft - control.paddingRight - titleShare
                                                  - control.visibleButtonCount * (buttonWidth + control.gap)
                                                  - control.sliderLabelWidth - control.gap)

    anchors.fill: parent
    implicitWidth: control.paddingLeft + titleShare + row.implicitWidth + control.paddingRight
    implicitHeight: control.paddingTop + Math.max(title.visible ? title.implicitHeight : 0, row.implicitHeight)
                    + control.paddingBottom + control.stripHeight

    Rectangle {
        objectName: "shadow"
        y: view.height
        width: view.width
        height: view.control.shadowHeight
        gradient: Gradient {
            GradientStop {
                position: 0
                color: view.control.shadowStartColor
            }
            GradientStop {
                position: 1
                color: view.control.shadowEndColor
            }
        }
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Rectangle {
        objectName: "remoteOverlay"
        width: view.width
        height: view.upperHeight
        color: view.control.overlayColor
        opacity: view.control.overlayOpacity
    }

    Label {
        id: title
        objectName: "title"
        styleName: "webViewPopUpHeaderTitle"
        x: view.control.paddingLeft
        y: (view.upperHeight - height) / 2
        width: Math.max(0, Math.min(implicitWidth, row.x - view.control.gap - x))
        elide: Text.ElideRight
        text: view.control.shownTitle
        visible: view.control.titleVisible && text !== ""
    }

    Row {
        id: row
        objectName: "buttons"
        x: view.width - view.control.paddingRight - width
        y: (view.upperHeight - height) / 2
        spacing: view.control.gap

        PopUpIconButton {
            objectName: "backButton"
            bar: view.control
            button: WebViewPopUpHeader.Back
            upIcon: "popup_icon_back_up"
            downIcon: "popup_icon_back_down"
        }
        PopUpIconButton {
            objectName: "forwardButton"
            bar: view.control
            button: WebViewPopUpHeader.Forward
            upIcon: "popup_icon_forward_up"
            downIcon: "popup_icon_forward_down"
        }
        PopUpIconButton {
            objectName: "uriButton"
            bar: view.control
            button: WebViewPopUpHeader.Link
            upIcon: "popup_icon_uri_up"
            downIcon: "popup_icon_uri_down"
        }
        PopUpIconButton {
            objectName: "fullScreenButton"
            bar: view.control
            button: WebViewPopUpHeader.FullScreen
            toggles: true
            upIcon: "popup_icon_full_screen_up"
            downIcon: "popup_icon_full_screen_down"
            selectedUpIcon: "popup_icon_normal_screen_up"
            selectedDownIcon: "popup_icon_normal_screen_down"
        }
        PopUpIconButton {
            objectName: "autoPlayButton"
            bar: view.control
            button: WebViewPopUpHeader.AutoPlay
            toggles: true
            upIcon: "popup_icon_auto_play_up"
            downIcon: "popup_icon_auto_play_down"
            selectedUpIcon: "popup_icon_auto_play_pause_up"
            selectedDownIcon: "popup_icon_auto_play_pause_down"
        }
        Slider {
            id: slider
            objectName: "autoPlaySlider"
            styleName: "popUpHeaderSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: view.freeRowWidth * view.control.sliderShare
            visible: (view.control.buttons & WebViewPopUpHeader.Slider) !== 0
            from: view.control.sliderMinimum
            to: view.control.sliderMaximum
            stepSize: 1
            value: view.control.sliderValue
            onMoved: view.control.slide(Math.round(value))
        }
        Label {
            objectName: "autoPlayLabel"
            styleName: "webViewPopUpHeaderTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: view.control.sliderLabelWidth
            visible: slider.visible
            text: view.control.sliderLabel
        }
        PopUpIconButton {
            objectName: "shuffleButton"
            bar: view.control
            button: WebViewPopUpHeader.Shuffle
            toggles: true
            upIcon: "popup_icon_shuffle_off_up"
            downIcon: "popup_icon_shuffle_off_down"
            selectedUpIcon: "popup_icon_shuffle_on_up"
            selectedDownIcon: "popup_icon_shuffle_on_down"
        }
        PopUpIconButton {
            objectName: "fxButton"
            bar: view.control
            button: WebViewPopUpHeader.Fx
            toggles: true
            upIcon: "popup_icon_fx_up"
            downIcon: "popup_icon_fx_down"
            selectedUpIcon: "popup_icon_fx_down"
            selectedDownIcon: "popup_icon_fx_up"
        }
        PopUpIconButton {
            objectName: "shareButton"
            bar: view.control
            button: WebViewPopUpHeader.Share
            toggles: true
            upIcon: "popup_icon_share_up"
            downIcon: "popup_icon_share_down"
            selectedUpIcon: "popup_icon_share_down"
            selectedDownIcon: "popup_icon_share_up"
        }
        PopUpIconButton {
            objectName: "remoteButton"
            bar: view.control
            button: WebViewPopUpHeader.Remote
            toggles: true
            upIcon: "popup_icon_remote_off_up"
            downIcon: "popup_icon_remote_off_down"
            selectedUpIcon: "popup_icon_remote_on_up"
            selectedDownIcon: "popup_icon_remote_on_down"
        }
        PopUpIconButton {
            objectName: "printButton"
            bar: view.control
            button: WebViewPopUpHeader.Print
            upIcon: "popup_icon_print_up"
            downIcon: "popup_icon_print_down"
        }
        PopUpIconButton {
            objectName: "saveButton"
            bar: view.control
            button: WebViewPopUpHeader.Save
            upIcon: "popup_icon_save_up"
            downIcon: "popup_icon_save_down"
        }
        PopUpIconButton {
            id: closeButton
            objectName: "closeButton"
            bar: view.control
            button: WebViewPopUpHeader.Close
            upIcon: view.control.closeUpIcon
            downIcon: view.control.closeDownIcon
        }
    }
}
