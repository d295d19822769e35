import QtQuick
import QtQuick.Layouts
import Olvamo.Agenda
import Olvamo.ChartsPanels
import Olvamo.Components

ScreenPage {
    id: page

    required property Visita view

    title: qsTrId("trad.Visita")

    actions: [
        BarButton {
            objectName: "butVerProdutos"
            text: qsTrId("trad.PVendidos")
            glyph: "history"
            labelled: page.wide
            onClicked: page.view.butVerProdutos_clickHandler()
        },
        BarButton {
            objectName: "butEliminar"
            visible: !page.view.isNew
            text: qsTrId("trad.Eliminar")
            glyph: "delete"
            labelled: page.wide
            onClicked: page.view.butEliminar_clickHandler()
        }
    ]

    FormView {
        width: parent.width
        height: parent.height

        Card {
            Layout.fillHeight: true

            PickerField {
                objectName: "butClientes"
                label: qsTrId("trad.Cliente")
                labelName: "lblCliente"
                text: page.view.clienteNome
                glyph: "chevron_right"
                onClicked: page.view.butClientes_clickHandler()
            }

            DateField {
                text: page.view.data
                onClicked: page.view.txtData_clickHandler()
            }

            RowLayout {
                spacing: Theme.gap

                PickerField {
                    objectName: "butHoraIni"
                    label: qsTrId("trad.Inicio")
                    labelName: "lblInicio"
                    text: page.view.hinicio
                    glyph: "schedule"
                    onClicked: page.view.butHoraIni_clickHandler()
                }

                PickerField {
                    objectName: "butHoraFim"
                    label: qsTrId("trad.Fim")
                    labelName: "lblDuracao"
                    text: page.view.hfim
                    glyph: "schedule"
                    onClicked: page.view.butHoraFim_clickHandler()
                }
            }
        }

        Card {
            Layout.fillHeight: true

            NotesField {
                objectName: "txtRelatorio"
                Layout.minimumHeight: page.wide ? 120 : 0
                label: qsTrId("trad.Relatorio")
                labelName: "lblRelatorio"
                text: page.view.relatorio
                onTextEdited: page.view.txtRelatorio_changeHandler(text)
            }

            CheckField {
                objectName: "chkConcluir"
                Layout.fillWidth: true
                text: qsTrId("trad.Concluir")
                ticked: page.view.concluded
                onClicked: page.view.chkConcluir_clickHandler()
            }
        }

        Card {
            Layout.fillHeight: true
            visible: page.view.hasFigures
            title: qsTrId("trad.PendentesPorIdade")

            PieChart {
                objectName: "pieChart"
                Layout.minimumHeight: page.wide ? 210 : 0
                figures: page.view.pendentes
            }
        }

        Card {
            Layout.fillHeight: true
            visible: page.view.hasFigures
            title: qsTrId("trad.Vendas") + " (€)"

            ColumnChart {
                objectName: "columnchart1"
                figures: page.view.expenses
            }
        }
    }

    footer: ActionBar {
        FooterButton {
            objectName: "butVerCatalogo"
            text: page.view.hasOrder ? qsTrId("trad.Encomenda") : qsTrId("trad.Catalogo")
            glyph: page.view.hasOrder ? "shopping_cart" : "style"
            onClicked: page.view.butVerCatalogo_clickHandler()
        }

        FooterButton {
            objectName: "butOk"
            text: qsTrId("trad.Gravar")
            glyph: "check"
            primary: true
            onClicked: page.view.butOk_clickHandler()
        }
    }
}
