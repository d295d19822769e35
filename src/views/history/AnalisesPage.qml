import QtQuick
import Olvamo.Components
import Olvamo.History

ScreenPage {
    id: page

    required property Analises view

    title: "Análises"

    FormView {
        objectName: "list"
        width: parent.width
        height: parent.height

        MenuRow {
            objectName: "entradaVendas"
            text: qsTrId("trad.msn27")
            detail: qsTrId("trad.MenuAnaliseVendas")
            glyph: "bar_chart"
            onClicked: page.view.entradaVendas_clickHandler()
        }

        MenuRow {
            objectName: "entradaEncomendas"
            text: qsTrId("trad.msn28")
            detail: qsTrId("trad.MenuAnaliseEncomendas")
            glyph: "shopping_cart"
            onClicked: page.view.entradaEncomendas_clickHandler()
        }
    }
}
