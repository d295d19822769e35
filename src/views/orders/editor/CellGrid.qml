import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// Tiles to choose from. It is as high as its rows up to `mostRows`, and keeps the selected tile in view.
GridView {
    property int columns: 1
    property int mostRows: 1
    property int selectedRow

    Layout.fillWidth: true
    implicitHeight: cellHeight * Math.min(Math.ceil(count / columns), mostRows)
    cellWidth: Math.max(1, Math.floor(width / columns))
    clip: true
    interactive: count > columns * mostRows
    boundsBehavior: Flickable.StopAtBounds
    onSelectedRowChanged: positionViewAtIndex(selectedRow, GridView.Contain)
    onHeightChanged: positionViewAtIndex(selectedRow, GridView.Contain)
    Accessible.role: Accessible.List

    T.ScrollIndicator.vertical: ScrollMark {
    }
}
