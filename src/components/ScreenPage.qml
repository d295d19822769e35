import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// The frame of every screen: the app bar above the screen's own content.
T.Page {
    id: page

    required property ScreenView screen
    property string subtitle
    // Buttons at the end of the app bar. They move to a second row when they would crowd the title.
    property alias actions: actions.data
    // A strip under the app bar, for a search box or filters.
    property alias toolbar: toolbar.data
    // What stands before the title on a screen that hides its back button.
    property alias leading: leading.data
    property alias backButton: backButton
    readonly property bool wide: width >= Theme.wide

    // A page is as wide as the stage from the moment it is built, and its height comes from the stage. What
    // fills it binds its size to the page's content rather than anchoring to it wherever its layout depends on
    // its width: anchors take hold only once an item is complete, after everything in it has been laid out for
    // no width, and on a tablet for one column, all of which would then be laid out again.
    width: parent ? parent.width : 0

    T.StackView.onRemoved: screen.discardLayout()

    background: Rectangle {
        color: Theme.background

        // A tap beside the fields puts the keyboard away.
        MouseArea {
            anchors.fill: parent
            onPressed: forceActiveFocus()
        }
    }

    // The bar's height is bound rather than left to a column, which works it out only just before a frame is
    // drawn: until then the content would have the whole page, and a list there would build rows for room that
    // the bar then takes.
    header: Item {
        implicitHeight: bar.height + (strip.visible ? strip.height : 0)

        Rectangle {
            id: bar

            readonly property real titleRoom: width - titles.x - Theme.gapTiny
            readonly property bool crowded: titleRoom - actions.width < Math.min(titles.implicitWidth, 120)
            // A title that needs its second line makes the bar taller rather than lose its end.
            readonly property real titleHeight: Math.max(Theme.barHeight, titles.implicitHeight + 2 * Theme.gapTiny)

            width: parent.width
            height: titleHeight + (crowded ? Theme.touch : 0)
            color: Theme.bar

            Row {
                id: leading

                x: Theme.gapTiny
                y: (bar.titleHeight - height) / 2

                BarButton {
                    id: backButton

                    objectName: "butBack"
                    text: qsTrId("trad.Voltar")
                    glyph: "arrow_back"
                    onClicked: page.screen.back()
                }
            }

            ColumnLayout {
                id: titles

                x: leading.x + leading.width + Theme.gapTiny
                y: (bar.titleHeight - height) / 2
                width: bar.titleRoom - (bar.crowded ? Theme.gapSmall : actions.width)
                spacing: 0

                Heading {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: page.title
                    color: Theme.textOnBar
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }

                Caption {
                    objectName: "subtitle"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: page.subtitle
                    color: Theme.textOnBarMuted
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
            }

            Row {
                id: actions

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gapTiny
            }
        }

        Rectangle {
            id: strip

            y: bar.height
            width: parent.width
            height: toolbar.implicitHeight + 2 * Theme.gapSmall
            visible: toolbar.implicitHeight > 0
            color: Theme.surface

            RowLayout {
                id: toolbar

                x: Theme.gap
                y: Theme.gapSmall
                width: parent.width - 2 * x
                spacing: Theme.gapSmall
            }

            Divider {
                anchors.bottom: parent.bottom
            }
        }
    }
}
