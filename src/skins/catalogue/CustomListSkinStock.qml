import QtQuick
import Olvamo.CatalogueSkins

// The stock of one colour and size.
StockRow {
    id: row

    required property string cor
    required property string tamanho
    required property string quant

    text: cor

    StockCell {
        text: row.tamanho
        font.weight: Font.DemiBold
    }

    StockCell {
        text: row.quant
        font.weight: Font.DemiBold
        font.underline: row.hovered
        horizontalAlignment: Text.AlignRight
    }
}
