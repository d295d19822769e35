import QtQuick
import QtQuick.Templates as T
import Olvamo.Components

// A list whose delegates are `ListRow`s. Only the rows in view exist.
ListView {
    id: list

    // The row shown as selected and brought into view; -1 for none.
    property int selectedRow: -1
    property int revealMode: ListView.Contain
    property string emptyText: qsTrId("trad.SemResultados")
    property string emptyGlyph: "inbox"

    signal rowTapped(int row)

    function revealSelected() {
        if (selectedRow >= 0 && height > 0 && !moving)
            positionViewAtIndex(selectedRow, revealMode);
    }

    clip: true
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    onSelectedRowChanged: revealSelected()
    // A list that is given its model only when it shows.
    onModelChanged: revealSelected()
    onWidthChanged: revealSelected()
    onHeightChanged: revealSelected()
    Component.onCompleted: revealSelected()
    Accessible.role: Accessible.List

    Column {
        objectName: "empty"
        parent: list
        anchors.centerIn: parent
        width: list.width - 2 * Theme.gapLarge
        visible: list.count === 0
        spacing: Theme.gapSmall

        Icon {
            width: parent.width
            visible: list.height > 3 * size
            glyph: list.emptyGlyph
            size: Theme.touch
            color: Theme.outline
        }

        Body {
            width: parent.width
            text: list.emptyText
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    T.ScrollIndicator.vertical: ScrollMark {
    }
}
