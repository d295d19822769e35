import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins

// What is ordered of one article and colour.
ListRow {
    id: row

    required property string refArtigo
    required property bool freeText
    required property string heading
    required property string quantidade
    required property string unidade
    required property string preco
    required property string valor
    readonly property bool wide: width >= Theme.wide

    text: heading
    leftPadding: Theme.gap
    verticalPadding: Theme.gapSmall

    ArticlePicture {
        Layout.preferredWidth: Theme.touch
        Layout.preferredHeight: Theme.touch
        visible: !row.freeText
        codigo: row.freeText ? "" : row.refArtigo
        radius: Theme.radius
    }

    // A row of an article shapes no glyph that it does not show.
    IconDisc {
        visible: row.freeText
        glyph: row.freeText ? "notes" : ""
        size: Theme.touch
    }

    GridLayout {
        columns: row.wide ? 2 : 1
        rowSpacing: 2

        RowTitle {
            row: row
            text: row.heading
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontCaption
            elide: Text.ElideMiddle
        }

        RowLayout {
            Layout.fillWidth: !row.wide
            spacing: 17

            Body {
                Layout.preferredWidth: row.wide ? 70 : -1
                text: row.quantidade
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignRight
            }

            Caption {
                Layout.preferredWidth: row.wide ? 50 : -1
                text: row.unidade
            }

            Caption {
                Layout.fillWidth: !row.wide
                Layout.preferredWidth: row.wide ? 110 : -1
                text: row.preco
            }

            Body {
                Layout.preferredWidth: row.wide ? 100 : -1
                text: row.valor
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
