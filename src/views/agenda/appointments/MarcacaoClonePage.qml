import QtQuick
import QtQuick.Layouts
import Olvamo.Agenda
import Olvamo.Components

ScreenPage {
    id: page

    required property MarcacaoClone view

    title: qsTrId("trad.AgendarNovaMarcacao")
    subtitle: view.clienteNome

    FormView {
        width: parent.width
        height: parent.height

        Card {
            Layout.fillHeight: true
            title: page.view.assunto

            ValueRow {
                label: qsTrId("trad.Inicio")
                text: page.view.hinicio
            }

            ValueRow {
                label: qsTrId("trad.Fim")
                text: page.view.hfim
            }
        }

        Card {
            DateField {
                label: qsTrId("trad.Data") + ":"
                text: page.view.data
                onClicked: page.view.txtData_clickHandler()
            }

            NotesField {
                objectName: "txtDescricao"
                label: qsTrId("trad.Descricao") + ":"
                labelName: "lblObs"
                onTextEdited: page.view.txtDescricao_changeHandler(text)
            }
        }
    }

    footer: ActionBar {
        FooterButton {
            objectName: "butCancelar"
            text: qsTrId("trad.Cancelar")
            onClicked: page.view.back()
        }

        FooterButton {
            objectName: "butGravar"
            text: qsTrId("trad.Gravar")
            glyph: "check"
            primary: true
            onClicked: page.view.butGravar_clickHandler()
        }
    }
}
