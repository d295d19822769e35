import QtQuick
import Olvamo.Components
import Olvamo.History

ScreenPage {
    id: page

    required property ContasCorrente view

    title: view.nome
    subtitle: qsTrId("trad.Pendente")

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.pendentes
        emptyGlyph: "account_balance_wallet"
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: CustomListSkin {
            required property bool overdue

            glyph: overdue ? "schedule" : "receipt_long"
            tint: overdue ? Theme.danger : Theme.accent
        }
    }

    footer: TotalBar {
        objectName: "lblValorTotal"
        label: qsTrId("trad.TotalDoc")
        text: page.view.total
    }
}
