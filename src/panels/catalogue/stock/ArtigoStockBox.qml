import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.CataloguePanels

AlertaSkin {
    id: box

    required property ArtigoStock view

    title: view.title
    preferredWidth: parent.width * 0.95
    preferredHeight: parent.height

    StockHeadings {
        text: qsTrId("trad.Cor")

        StockCell {
            heading: true
            text: qsTrId("trad.Tamanho")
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

        delegate: CustomListSkinStock {
        }
    }

    ValueRow {
        objectName: "lblTotal"
        Layout.fillHeight: false
        Layout.leftMargin: Theme.gapSmall
        Layout.rightMargin: 25
        label: qsTrId("trad.TotalQuant")
        text: box.view.total
        strong: true
    }

    DialogButtons {
        popup: box.view
    }
}
