import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Home

ScreenPage {
    id: page

    required property TamiroHomeView view

    title: "Olvamo"
    subtitle: view.nome
    backButton.visible: false
    actions: [
        BarButton {
            objectName: "butSair"
            text: qsTrId("trad.Sair")
            labelled: true
            rightPadding: 0
            implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding)
            onClicked: page.view.list_clickHandler(TamiroHomeView.Sair)
        },
        BarButton {
            objectName: "butImag"
            text: qsTrId("trad.Sair")
            glyph: "power_settings_new"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Sair)
        }
    ]

    leading: Logo {
    }

    FormView {
        objectName: "list"
        width: parent.width
        height: parent.height

        // The banner shows only on a tablet, and is built only there: a phone draws its first frame without it.
        Loader {
            objectName: "banner"
            Layout.columnSpan: page.wide ? 2 : 1
            Layout.fillWidth: true
            active: page.wide && page.height > 600
            visible: active

            sourceComponent: Rectangle {
                implicitHeight: 184
                radius: Theme.radiusLarge
                color: Theme.bar

                RowLayout {
                    anchors.centerIn: parent
                    spacing: Theme.margin

                    Logo {
                        implicitWidth: 128
                    }

                    ColumnLayout {
                        Heading {
                            text: "Olvamo"
                            color: Theme.textOnBar
                            font.pixelSize: 1.5 * Theme.fontDisplay
                        }

                        Body {
                            text: qsTrId("trad.Lema")
                            color: Theme.textOnBarMuted
                            font.pixelSize: Theme.fontHeading
                        }
                    }
                }
            }
        }

        MenuRow {
            objectName: "entradaClientes"
            text: qsTrId("trad.Clientes")
            detail: qsTrId("trad.MenuClientes")
            glyph: "storefront"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Clientes)
        }

        MenuRow {
            objectName: "entradaArtigos"
            text: qsTrId("trad.Artigos")
            detail: qsTrId("trad.MenuArtigos")
            glyph: "checkroom"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Artigos)
        }

        MenuRow {
            objectName: "entradaEncomendas"
            text: qsTrId("trad.Encomendas")
            detail: qsTrId("trad.MenuEncomendas")
            glyph: "shopping_cart"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Encomendas)
        }

        MenuRow {
            objectName: "entradaOrcamentos"
            visible: page.view.comOrcamentos
            text: qsTrId("trad.Orcamentos")
            detail: qsTrId("trad.MenuOrcamentos")
            glyph: "request_quote"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Orcamentos)
        }

        MenuRow {
            objectName: "entradaVisitas"
            text: qsTrId("trad.Visitas")
            detail: qsTrId("trad.MenuVisitas")
            glyph: "place"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Visitas)
        }

        MenuRow {
            objectName: "entradaMarcacoes"
            visible: page.view.comMarcacoes
            text: qsTrId("trad.Marcacoes")
            detail: qsTrId("trad.MenuMarcacoes")
            glyph: "event"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Marcacoes)
        }

        MenuRow {
            objectName: "entradaAnalises"
            text: qsTrId("trad.Analises")
            detail: qsTrId("trad.MenuAnalises")
            glyph: "bar_chart"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Analises)
        }

        MenuRow {
            objectName: "entradaSincronizar"
            text: qsTrId("trad.Sincronizar")
            detail: qsTrId("trad.MenuSincronizar")
            glyph: "sync"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Sincronizar)
        }

        MenuRow {
            objectName: "entradaConfiguracoes"
            text: qsTrId("trad.Configuracoes")
            detail: qsTrId("trad.MenuConfiguracoes")
            glyph: "settings"
            onClicked: page.view.list_clickHandler(TamiroHomeView.Configuracoes)
        }
    }
}
