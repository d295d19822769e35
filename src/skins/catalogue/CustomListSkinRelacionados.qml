import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins

// A related article, as a small card in a line of them or as a large one in a column.
ListRow {
    id: row

    required property string codigo
    required property string descricao
    property bool large
    readonly property bool spacious: list !== null && list.width >= Theme.wide
    readonly property int side: large ? 80 : 44

    width: large && list ? list.width : spacious ? 232 : 156
    text: descricao
    horizontalPadding: verticalPadding
    verticalPadding: large ? Theme.gapSmall : Theme.gapTiny

    background: TouchFeedback {
        button: row
        fill: Theme.background
        radius: Theme.radius + row.verticalPadding
    }

    ArticlePicture {
        objectName: "img"
        Layout.preferredWidth: row.side
        Layout.preferredHeight: row.side
        codigo: row.codigo
        radius: Theme.radius
    }

    RowTitle {
        Layout.leftMargin: row.large ? Theme.gapTiny : -Theme.gapTiny
        row: row
        text: row.descricao
        font.pixelSize: row.large ? Theme.fontRow : row.spacious ? Theme.fontBody : Theme.fontSmall
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }

    Icon {
        visible: row.large
        glyph: "chevron_right"
        color: Theme.outline
    }
}
