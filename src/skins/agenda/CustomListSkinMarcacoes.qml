import QtQuick
import QtQuick.Layouts
import Olvamo.AgendaSkins
import Olvamo.Components

// An appointment: when, with whom and what about. One in progress has a bold title.
ListRow {
    id: row

    required property string title
    required property string clienteNome
    required property string assunto
    required property string descricao
    required property int tipo
    required property bool concluded
    readonly property bool wide: width >= Theme.wide

    text: title

    IconDisc {
        objectName: "icon"
        glyph: AppointmentTypes.glyphs[row.tipo] ?? AppointmentTypes.glyphs[0]
        tint: row.concluded ? Theme.success : Theme.accent
    }

    GridLayout {
        columns: row.wide ? 3 : 1
        rowSpacing: 2
        columnSpacing: Theme.margin

        RowTitle {
            objectName: "title"
            Layout.preferredWidth: 3
            row: row
            text: row.title
            font.weight: row.concluded ? Font.Normal : Font.Bold
        }

        Body {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            visible: row.wide || text !== ""
            text: row.clienteNome
        }

        RowLayout {
            Layout.preferredWidth: 4
            spacing: Theme.gapSmall

            Badge {
                Layout.maximumWidth: 160
                visible: text !== ""
                text: row.assunto
                tint: row.concluded ? Theme.success : Theme.accent
            }

            Caption {
                Layout.fillWidth: true
                text: row.descricao
                maximumLineCount: 1
            }
        }
    }
}
