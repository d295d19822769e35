import QtQuick
import QtQuick.Templates as T
import Olvamo.Components

// A tile of the colours or the sizes of an article. It fills its cell; the gaps are only drawn.
T.ItemDelegate {
    id: cell

    required property int index
    required property string title
    property bool selected
    // Set where the tiles are the rows of a list, with room for more.
    property bool roomy
    readonly property GridView grid: GridView.view as GridView

    width: grid ? grid.cellWidth : 0
    height: grid ? grid.cellHeight : 0
    text: title
    topInset: 2
    bottomInset: 2
    leftInset: 2
    rightInset: 2
    focusPolicy: Theme.tabFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    background: TouchFeedback {
        button: cell
        fill: cell.selected ? Theme.accentSoft : Theme.surface
        border.width: cell.selected || cell.visualFocus ? 2 : 1
        border.color: cell.selected || cell.visualFocus ? Theme.accent : Theme.divider
    }
}
