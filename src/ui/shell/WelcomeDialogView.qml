pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Kit
import Kestrova.Shell

// The pager of the four pages, and below it the page indicator between the step buttons of desktops.
Item {
    id: view

    required property WelcomeDialog control

    width: parent ? parent.width : implicitWidth
    implicitHeight: pager.height + view.control.indicatorGap + indicator.implicitHeight

    Flickable {
        id: pager
        objectName: "pager"

        property int startPage

        width: parent.width
        height: pages.implicitHeight
        contentWidth: pages.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // One page at a time, whichever way and however fast the swipe went.
        onDraggingChanged: {
            if (dragging) {
                startPage = view.control.currentPage
                return
            }
            cancelFlick()
            scrollTo(view.control.pageAfterDrag(startPage, contentX - startPage * width, width))
        }

        // A wheel or a touchpad moves the pages without a drag: they settle on the nearest page too.
        onMovementEnded: {
            if (!dragging && !snap.running)
                scrollTo(view.control.nearestPage(contentX, width))
        }

        function scrollTo(page) {
            snap.stop()
            snap.to = page * width
            snap.page = page
            snap.start()
        }

        NumberAnimation {
            id: snap
            property int page
            target: pager
            property: "contentX"
            duration: 300
            easing.type: Easing.OutCubic
            onFinished: view.control.settled(page)
        }

        Row {
            id: pages
            Repeater {
                model: view.control.pageCount

                Column {
                    id: page
                    required property int index
                    objectName: "page" + (index + 1)
                    width: pager.width
                    spacing: view.control.pageGap

                    Image {
                        objectName: "picture"
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: view.control.pageImage(page.index)
                    }
                    Label {
                        objectName: "title"
                        width: parent.width
                        styleName: "defaultBigCenteredText"
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: view.control.pageTitle(page.index)
                    }
                    Label {
                        objectName: "text"
                        width: parent.width
                        styleName: "defaultMediumCenteredText"
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        text: view.control.pageText(page.index)
                    }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: view.control.buttonGap

                        ToggleButton {
                            objectName: "loginButton"
                            styleName: "defaultButton"
                            checkable: false
                            text: view.control.label("form_button_login")
                            onClicked: view.control.toLogin()
                        }
                    }
                }
            }
        }
    }

    PageIndicator {
        id: indicator
        objectName: "indicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: pager.height + view.control.indicatorGap
        count: view.control.pageCount
        currentIndex: view.control.currentPage
        enabled: false
    }

    IconButton {
        objectName: "previousButton"
        x: 0
        y: indicator.y - height / 2
        styleName: "iconOnlyButton"
        checkable: false
        visible: view.control.previousVisible
        icon.source: down ? view.control.previousIconDown : view.control.previousIcon
        text: view.control.label("dialog_button_back")
        onClicked: view.control.previous()
    }
    IconButton {
        objectName: "nextButton"
        x: parent.width - width
        y: indicator.y - height / 2
        styleName: "iconOnlyButton"
        checkable: false
        visible: view.control.nextVisible
        icon.source: down ? view.control.nextIconDown : view.control.nextIcon
        text: view.control.label("dialog_button_next")
        onClicked: view.control.next()
    }

    Connections {
        target: view.control
        function onScrollWanted(page) {
            pager.scrollTo(page)
        }
    }
}
