import QtQuick
import Olvamo.Components
import Olvamo.History
import Olvamo.HistorySkins

ScreenPage {
    id: page

    required property DocumentoLinhas view

    title: view.title
    subtitle: view.nomeCliente

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.documentoLinha

        delegate: CustomListSkinDocLinha {
        }
    }
}
