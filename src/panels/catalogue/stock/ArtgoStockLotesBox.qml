import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.CataloguePanels

AlertaSkin {
    id: box

    required property ArtgoStockLotes view

    title: view.title
    preferredWidth: parent.width * 0.95
    preferredHeight: parent.height

    StockHeadings {
        text: qsTrId("trad.Lote")

        StockCell {
            heading: true
            text: qsTrId("trad.Tamanho")
        }

        StockCell {
            heading: true
            text: qsTrId("trad.Volumes")
        }

        StockCell {
            heading: true
            text: qsTrId("trad.Quant")
            horizontalAlignment: Text.AlignRight
        }
    }

    RowList {
        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: box.view.dataProvider
        onRowTapped: row => box.view.list_clickHandler(row)

        delegate: CustomListSkinStockLote {
        }
    }

    GridLayout {
        Layout.fillHeight: false
        Layout.leftMargin: Theme.gapSmall
        Layout.rightMargin: 25
        columns: box.width > box.height ? 3 : 1
        columnSpacing: Theme.touch

        ValueRow {
            objectName: "lblSoma"
            label: qsTrId("trad.Stock")
            text: box.view.soma
        }

        ValueRow {
            objectName: "lblTotalEncomenda"
            label: qsTrId("trad.EmEncomenda")
            text: box.view.totalEncomenda
        }

        ValueRow {
            objectName: "lblDisponivel"
            label: qsTrId("trad.Disponivel")
            text: box.view.disponivel
            strong: true
        }
    }

    DialogButtons {
        popup: box.view
        confirm.visible: false
        cancel.text: qsTrId("trad.Fechar")
    }
}
