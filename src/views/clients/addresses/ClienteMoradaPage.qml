import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Clients

ScreenPage {
    id: page

    required property ClienteMorada view

    title: view.title

    FormView {
        width: parent.width
        height: parent.height

        Card {
            RecordField {
                objectName: "txtNome"
                form: page.view.form
                field: "nome"
                label: qsTrId("trad.Designacao")
                labelName: "lblDesignacao"
            }

            RecordField {
                objectName: "txtMorada1"
                form: page.view.form
                field: "morada1"
                label: qsTrId("trad.Morada")
                labelName: "lblMorada"
            }

            RecordField {
                objectName: "txtMorada2"
                form: page.view.form
                field: "morada2"
                label: qsTrId("trad.Complemento")
            }
        }

        Card {
            Caption {
                objectName: "lblCPLoc"
                Layout.fillWidth: true
                Layout.bottomMargin: -Theme.gapSmall
                leftPadding: Theme.gap
                text: qsTrId("trad.CP") + " - " + qsTrId("trad.Localidade")
                font.pixelSize: Theme.fontSmall
            }

            RowLayout {
                spacing: Theme.gap

                RecordField {
                    objectName: "txtCP"
                    form: page.view.form
                    field: "codPostal"
                    Accessible.name: qsTrId("trad.CP")
                }

                RecordField {
                    objectName: "txtLocalidade"
                    form: page.view.form
                    field: "morada3"
                    Accessible.name: qsTrId("trad.Localidade")
                }
            }

            ComboUpField {
                objectName: "cboPais"
                combo: page.view.cboPais
                label: qsTrId("trad.Pais")
                labelName: "lblPais"
            }

            ComboUpField {
                objectName: "cboTipo"
                combo: page.view.cboTipo
                label: qsTrId("trad.Tipo")
                labelName: "lblTipo"
            }
        }
    }

    footer: ActionPair {
        primary.objectName: "butOk"
        primary.text: qsTrId("trad.Confirmar")
        primary.onClicked: page.view.butOk_clickHandler()
        secondary.onClicked: page.view.back()
    }
}
