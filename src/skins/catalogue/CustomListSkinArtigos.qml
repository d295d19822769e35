import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins

// An article of the list: its picture, description, reference and price, and its mark or else an arrow.
// Given a message, the row shows it in place of the reference and the price.
ListRow {
    id: row

    required property string codigo
    required property string descricao
    required property string referencia
    required property string preco
    required property bool novidade
    required property bool promocao
    property string message: ""
    readonly property bool wide: width >= Theme.wide
    readonly property bool joined: message !== ""

    text: descricao
    rightPadding: Theme.gap
    verticalPadding: Theme.gapSmall

    ArticlePicture {
        objectName: "img"
        Layout.preferredWidth: 50
        Layout.preferredHeight: 50
        codigo: row.codigo
        radius: Theme.radius
    }

    GridLayout {
        columns: row.joined ? 1 : row.wide ? 3 : 2
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapTiny

        RowTitle {
            Layout.columnSpan: row.wide || row.joined ? 1 : 2
            row: row
            text: row.descricao
        }

        Caption {
            Layout.fillWidth: !row.wide || row.joined
            Layout.preferredWidth: row.wide && !row.joined ? 220 : -1
            text: row.joined ? row.message : row.referencia
            font.pixelSize: row.wide ? Theme.fontBody : Theme.fontCaption
        }

        Body {
            Layout.preferredWidth: row.wide ? 150 : -1
            visible: text !== "" && !row.joined
            text: row.preco
            font.pixelSize: row.wide ? Theme.fontBody : Theme.fontCaption
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignRight
        }
    }

    Icon {
        objectName: "decorator"
        Layout.leftMargin: row.wide ? Theme.gap : 0
        glyph: row.promocao ? "local_offer" : row.novidade ? "auto_awesome" : "chevron_right"
        color: row.promocao ? Theme.promotion : row.novidade ? Theme.novelty : Theme.outline
    }
}
