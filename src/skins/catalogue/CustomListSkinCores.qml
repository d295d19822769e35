import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A colour to choose: whether it is the chosen one, its swatch and its name.
ListRow {
    id: row

    required property string _Cor
    required property color swatch
    property int titleSize: Theme.fontTitle

    text: _Cor
    horizontalPadding: Theme.gapSmall
    verticalPadding: Theme.gapSmall

    Icon {
        objectName: "img"
        Layout.rightMargin: -Theme.gapTiny
        glyph: row.selected ? "radio_button_checked" : "radio_button_unchecked"
        size: Theme.iconSmall
        color: row.selected ? Theme.accent : Theme.outline
    }

    Rectangle {
        objectName: "swatch"
        implicitWidth: 28
        implicitHeight: 28
        radius: height / 2
        color: row.swatch
        border.color: Qt.darker(row.swatch, 1.25)
    }

    RowTitle {
        row: row
        text: row.text
        font.pixelSize: row.titleSize
        font.weight: Font.Normal
    }
}
