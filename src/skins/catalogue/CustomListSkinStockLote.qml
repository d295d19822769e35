import QtQuick
import Olvamo.CatalogueSkins

// The stock of one batch.
StockRow {
    id: row

    required property string lote
    required property string tamanho
    required property string volumes
    required property string quant

    text: lote

    StockCell {
        text: row.tamanho
    }

    StockCell {
        text: row.volumes
    }

    StockCell {
        text: row.quant
        font.underline: row.hovered
        horizontalAlignment: Text.AlignRight
    }
}
