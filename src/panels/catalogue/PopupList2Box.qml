import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CataloguePanels

AlertaSkin {
    id: box

    required property PopupList2 view
    readonly property bool sideBySide: width > height

    title: parent.height > 400 ? qsTrId("trad.FiltrarArtigos") : ""
    preferredWidth: parent.width * 0.95
    preferredHeight: parent.height * 0.95

    GridLayout {
        rows: box.sideBySide ? 2 : 4
        flow: GridLayout.TopToBottom
        columnSpacing: Theme.margin
        rowSpacing: Theme.gapTiny

        Caption {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: box.view.tipoCatalogo ? qsTrId("trad.Catalogos") : qsTrId("trad.Grupos")
        }

        FilterList {
            objectName: "list"
            model: box.view.dataProvider
            selectedRow: box.view.groupRow
            onRowTapped: row => box.view.list_clickHandler(row)
        }

        Caption {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.topMargin: box.sideBySide ? 0 : Theme.gapSmall
            text: qsTrId("trad.Familias")
        }

        FilterList {
            objectName: "listFam"
            model: box.view.dataFamilias
            selectedRow: box.view.familyRow
            onRowTapped: row => box.view.familyRow = row
        }
    }

    GridLayout {
        Layout.fillHeight: false
        columns: box.width >= Theme.wide ? 2 : 1

        RowLayout {
            spacing: 0

            CheckField {
                objectName: "chkNovidade"
                text: qsTrId("trad.Novidades")
                ticked: box.view.novidade
                onClicked: box.view.chkNovidade_clickHandler()
            }

            CheckField {
                objectName: "chkPromocao"
                Layout.fillWidth: true
                text: qsTrId("trad.Promocoes")
                ticked: box.view.promocao
                onClicked: box.view.chkPromocao_clickHandler()
            }
        }

        DialogButtons {
            Layout.preferredWidth: Layout.maximumWidth
            popup: box.view
            commits: false
            confirm.onClicked: box.view.butSim_clickHandler()
        }
    }
}
