import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.History
import Olvamo.HistorySkins

ScreenPage {
    id: page

    required property ClientesListaProdVendidos view

    title: view.nome
    subtitle: view.dates.description || qsTrId("trad.PVendidos")
    toolbar: [
        CheckField {
            objectName: "chkTop10"
            Layout.fillWidth: true
            text: "Top 10"
            ticked: page.view.top10
            onClicked: page.view.chkTop10_clickHandler()
        },
        DateFilterFields {
            filter: page.view.dates
            wide: page.wide
        }
    ]

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.produtosVendidos
        emptyGlyph: "checkroom"

        delegate: CustomListSkinProdutos {
        }
    }
}
