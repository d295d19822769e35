import QtQuick
import Olvamo.Components

// A client to choose, on one line.
ListRow {
    id: row

    required property string codigo
    required property string nome
    required property string morada3

    text: nome
    rightPadding: Theme.gapSmall

    RowTitle {
        row: row
        text: row.nome
        font.weight: Font.Normal
    }

    Caption {
        visible: row.width >= Theme.wide
        text: row.morada3
    }

    Caption {
        text: row.codigo
    }

    Icon {
        glyph: "chevron_right"
    }
}
