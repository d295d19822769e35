import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A delivery address: whom the goods go to, and where.
ListRow {
    id: row

    required property int numero
    required property string nome
    required property string morada1
    required property string codPostal
    required property string morada3

    text: numero + " - " + nome

    IconDisc {
        glyph: "local_shipping"
    }

    ColumnLayout {
        spacing: 2

        RowTitle {
            row: row
            text: row.text
        }

        RowLayout {
            spacing: Theme.gap

            Caption {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                visible: text !== ""
                text: row.morada1
            }

            Caption {
                Layout.fillWidth: true
                text: (row.codPostal + " " + row.morada3).trim()
            }
        }
    }
}
