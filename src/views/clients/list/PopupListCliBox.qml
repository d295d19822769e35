import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Clients

AlertaSkin {
    id: box

    required property PopupListCli view

    title: qsTrId("trad.Filtro")
    preferredWidth: parent.width * 0.95
    preferredHeight: parent.height * 0.95

    RowLayout {
        spacing: Theme.gap

        FilterList {
            caption: qsTrId("trad.Zona")
            list.objectName: "list"
            list.model: box.view.zonas
            list.selectedRow: box.view.zonaRow
            list.onRowTapped: row => box.view.list_clickHandler(row)
        }

        FilterList {
            visible: box.view.comFiltro
            caption: qsTrId("trad.Classificacao")
            list.objectName: "listFam"
            list.model: box.view.dataFiltro
            list.selectedRow: box.view.filtroRow
            list.onRowTapped: row => box.view.listFam_clickHandler(row)
        }
    }

    DialogButtons {
        popup: box.view
    }
}
