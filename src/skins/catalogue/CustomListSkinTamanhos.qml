import QtQuick
import Olvamo.Components

// A size of an article.
ListRow {
    id: row

    required property string _Tamanho

    text: _Tamanho
    horizontalPadding: Theme.gapSmall
    verticalPadding: Theme.gapSmall

    Icon {
        glyph: "straighten"
        size: Theme.iconSmall
        color: row.selected ? Theme.accent : Theme.outline
    }

    RowTitle {
        row: row
        text: row.text
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Normal
        // A long size name grows smaller rather than break within itself.
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontCaption
    }

    Icon {
        glyph: "chevron_right"
        size: 16
        color: Theme.outline
    }
}
