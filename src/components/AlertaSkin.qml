import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// The frame of every pop-up: a card in the middle of the dimmed screen, never larger than that screen.
// Its children are laid out in a column.
T.Popup {
    id: box

    required property PopupView popup
    default property alias content: column.data
    property string title
    property real preferredWidth: parent.width - 40
    property real preferredHeight: implicitHeight
    readonly property int fadeTime: popup.animated ? Theme.fadeTime : 0

    function dismiss() {
        box.contentItem.enabled = false;
        box.close();
    }

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(preferredWidth, parent.width - Theme.margin)
    height: Math.min(preferredHeight, parent.height - Theme.margin)
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: Theme.margin
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    onClosed: {
        popup.cancel();
        popup.discardLayout();
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusLarge
    }

    // Scrolls only when the screen is too low for the content at its smallest.
    contentItem: ScrollArea {
        contentHeight: column.height

        ColumnLayout {
            id: column

            width: box.availableWidth
            height: Math.max(box.availableHeight, Layout.minimumHeight)
            spacing: Theme.gap

            Heading {
                objectName: "lblTitulo"
                Layout.fillWidth: true
                visible: text !== ""
                text: box.title
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: box.fadeTime
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: box.fadeTime
        }
    }
}
