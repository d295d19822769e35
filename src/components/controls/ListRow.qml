import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// A row of a `RowList`. Its children are laid out side by side; `text` is its accessible name.
T.ItemDelegate {
    id: row

    required property int index
    default property alias content: layout.data
    readonly property RowList list: ListView.view as RowList
    property bool selected: list !== null && list.selectedRow === index
    property color fill: Theme.surface
    property color selectedFill: Theme.accentSoft
    // For a row whose fill says something else, a selection that a change of colour alone would not show.
    property bool marksSelection: false

    width: list ? list.width : implicitWidth
    implicitHeight: Math.max(Theme.touch, layout.implicitHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.margin
    verticalPadding: Theme.gap
    focusPolicy: Theme.strongFocus
    onClicked: list.rowTapped(index)

    background: TouchFeedback {
        button: row
        radius: 0
        fill: row.selected ? row.selectedFill : row.fill

        Divider {
            anchors.bottom: parent.bottom
        }

        // A frame with a broad edge on the leading side.
        Rectangle {
            objectName: "selectionMark"
            anchors.fill: parent
            visible: row.marksSelection && row.selected
            color: Theme.none
            border.width: 3
            border.color: Theme.accent

            Rectangle {
                width: Theme.gapTiny + 2
                height: parent.height
                color: Theme.accent
            }
        }
    }

    contentItem: RowLayout {
        id: layout

        spacing: Theme.gap
    }
}
