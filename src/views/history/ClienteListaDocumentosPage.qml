import QtQuick
import Olvamo.Components
import Olvamo.History
import Olvamo.HistorySkins

ScreenPage {
    id: page

    required property ClienteListaDocumentos view

    title: view.nome
    subtitle: view.dates.description || qsTrId("trad.Documentos")
    toolbar: [
        ComboUpField {
            objectName: "cboFiltrFam"
            label: qsTrId("trad.Tipo")
            combo: page.view.tiposDoc
        },
        DateFilterFields {
            filter: page.view.dates
            wide: page.wide
        }
    ]

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.documentos
        emptyGlyph: "receipt_long"
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: CustomListSkinDoc {
        }
    }
}
