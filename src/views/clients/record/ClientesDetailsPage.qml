pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Clients

ScreenPage {
    id: page

    required property ClientesDetails view

    title: view.title
    actions: OptionsButton {
        objectName: "myC"
        labelled: page.wide
        enabled: !page.view.isNew
        onClicked: page.view.myC_clickHandler()
    }

    component Input: RecordField {
        form: page.view.form
        readOnly: !page.view.editable
    }

    component CreditNotice: NumberNotice {
        required property string field

        Layout.columnSpan: 2
        text: page.view.form.notices[field] ?? ""
        refused: page.view.form.refused[field] === true
    }

    component Chooser: ComboUpField {
        enabled: page.view.editable
    }

    FormView {
        id: formView

        width: parent.width
        height: parent.height

        Card {
            title: qsTrId("trad.Cliente")
            columns: 2

            Input {
                objectName: "txtCodigo"
                field: "codigo"
                label: qsTrId("trad.Codigo") + ":"
                readOnly: true
            }

            Input {
                objectName: "txtContribuinte"
                field: "contribuinte"
                label: qsTrId("trad.Contribuinte") + ":"
            }

            Input {
                objectName: "txtNome"
                field: "nome"
                label: qsTrId("trad.Nome") + ":"
                Layout.columnSpan: 2
            }

            Input {
                objectName: "txtNomeComercial"
                field: "nomeComercial"
                label: qsTrId("trad.NomeComercial") + ":"
                Layout.columnSpan: 2
            }

            Chooser {
                objectName: "cboTipos"
                combo: page.view.cboTipos
                label: qsTrId("trad.Tipos") + ":"
                Layout.columnSpan: 2
            }
        }

        Card {
            title: qsTrId("trad.Contactos")
            columns: 2

            Input {
                objectName: "txtContacto"
                field: "contacto"
                label: qsTrId("trad.Contacto") + ":"
                Layout.columnSpan: 2
            }

            RowLayout {
                Layout.columnSpan: 2
                spacing: Theme.gapSmall

                Input {
                    objectName: "txtTelefone"
                    field: "telefone"
                    label: qsTrId("trad.Telefone") + ":"
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                }

                IconButton {
                    objectName: "butTelefone"
                    text: qsTrId("trad.Telefone")
                    glyph: "call"
                    fill: Theme.accentSoft
                    onClicked: page.view.butTelefone_clickHandler()
                }
            }

            RowLayout {
                Layout.columnSpan: 2
                spacing: Theme.gapSmall

                Input {
                    objectName: "txtEmail"
                    field: "email"
                    label: qsTrId("trad.Email") + ":"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                }

                IconButton {
                    objectName: "butEmail"
                    text: qsTrId("trad.EnviarEmail")
                    glyph: "mail"
                    fill: Theme.accentSoft
                    onClicked: page.view.butEmail_clickHandler()
                }
            }

            Input {
                objectName: "txtFax"
                field: "fax"
                label: qsTrId("trad.Fax") + ":"
                Layout.columnSpan: 2
                inputMethodHints: Qt.ImhDialableCharactersOnly
            }
        }

        Card {
            title: qsTrId("trad.Morada")
            columns: 2

            Input {
                objectName: "txtMorada1"
                field: "morada1"
                label: qsTrId("trad.Morada") + ":"
                Layout.columnSpan: 2
            }

            Input {
                objectName: "txtMorada2"
                field: "morada2"
                label: qsTrId("trad.Complemento") + ":"
                Layout.columnSpan: 2
            }

            Input {
                objectName: "txtCPostal"
                field: "codPostal"
                label: qsTrId("trad.CPostal") + ":"
            }

            Input {
                objectName: "txtCidade"
                field: "morada3"
                label: qsTrId("trad.Cidade") + ":"
            }

            Chooser {
                objectName: "cboPais"
                combo: page.view.cboPais
                label: qsTrId("trad.Pais") + ":"
                Layout.columnSpan: 2
            }

            Chooser {
                objectName: "cboZonas"
                combo: page.view.cboZonas
                label: qsTrId("trad.Zona") + ":"
                Layout.columnSpan: 2
            }

            Chooser {
                objectName: "cboCentros"
                combo: page.view.cboCentros
                label: qsTrId("trad.Centro") + ":"
                Layout.columnSpan: 2
            }
        }

        Card {
            title: qsTrId("trad.Condicoes")
            columns: 2

            Chooser {
                objectName: "cboCondPag"
                combo: page.view.cboCondPag
                label: qsTrId("trad.CondPagamento") + ":"
                Layout.columnSpan: 2
            }

            Chooser {
                objectName: "cboCondEntr"
                combo: page.view.cboCondEntr
                label: qsTrId("trad.CondEntrega") + ":"
                Layout.columnSpan: 2
            }

            Input {
                objectName: "txtBanco"
                field: "banco"
                label: qsTrId("trad.Banco") + ":"
                Layout.columnSpan: 2
            }

            Input {
                objectName: "txtTipoDesc"
                field: "tipoDesc"
                label: qsTrId("trad.TipoDesconto") + ":"
                Layout.columnSpan: 2
            }

            Input {
                objectName: "txtCredito1"
                field: "credito1"
                label: qsTrId("trad.PlafondSeg") + ":"
                Layout.columnSpan: 2
                readOnly: !page.view.creditEditable
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }

            CreditNotice {
                objectName: "lblCredito1"
                field: "credito1"
            }

            Input {
                objectName: "txtCredito2"
                field: "credito2"
                label: qsTrId("trad.Plafond") + ":"
                Layout.columnSpan: 2
                readOnly: !page.view.creditEditable
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }

            CreditNotice {
                objectName: "lblCredito2"
                field: "credito2"
            }
        }

        Card {
            Layout.columnSpan: formView.columns

            NotesField {
                objectName: "txtObservacoes"
                label: qsTrId("trad.Obs") + ":"
                text: page.view.observacoes
                readOnly: true

                T.AbstractButton {
                    anchors.fill: parent
                    text: qsTrId("trad.Obs")
                    focusPolicy: Theme.strongFocus
                    onClicked: page.view.txtObservacoes_clickHandler()

                    Icon {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: Theme.gapSmall
                        visible: page.view.editable && !page.view.isNew
                        glyph: "edit"
                        size: Theme.iconSmall
                        color: Theme.accent
                    }
                }
            }
        }
    }

    footer: ActionPair {
        objectName: "grdButoes"
        visible: page.view.editable
        primary.objectName: "butGravar"
        primary.text: qsTrId("trad.Gravar")
        primary.onClicked: page.view.butGravar_clickHandler()
        secondary.onClicked: page.view.back()
    }
}
