import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A scrolling form, usually of cards: one column on a phone, two where there is room.
ScrollArea {
    id: form

    default property alias content: grid.data
    property alias columns: grid.columns

    contentHeight: grid.implicitHeight + 2 * grid.y

    // A tap beside the fields puts the keyboard away.
    MouseArea {
        width: form.width
        height: Math.max(form.height, form.contentHeight)
        onClicked: forceActiveFocus()
    }

    GridLayout {
        id: grid

        x: form.width >= Theme.wide ? Theme.margin : Theme.gap
        y: x
        width: form.width - 2 * x
        columns: form.width >= Theme.wide ? 2 : 1
        columnSpacing: x
        rowSpacing: x
    }
}
