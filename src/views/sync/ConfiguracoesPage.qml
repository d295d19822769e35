import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Sync

ScreenPage {
    id: page

    required property Configuracoes view
    readonly property int firstChoiceWidth: 124

    title: qsTrId("trad.Configuracoes")
    backButton.objectName: "butVoltar"

    FormView {
        width: parent.width
        height: parent.height

        Card {
            Layout.fillHeight: true
            title: qsTrId("trad.Preferencias")

            ComboUpField {
                objectName: "cboLingua"
                label: qsTrId("trad.Idioma")
                combo: page.view.lingua
            }

            GridLayout {
                objectName: "RGOrdemArt"
                columns: 2
                rowSpacing: 0

                Caption {
                    objectName: "lblArtigos"
                    Layout.columnSpan: 2
                    text: qsTrId("trad.OrdenarArtigos")
                }

                Radio {
                    objectName: "rdOrdemCodigo"
                    Layout.fillWidth: false
                    Layout.preferredWidth: page.firstChoiceWidth
                    text: qsTrId("trad.Codigo")
                    ticked: page.view.ordemCodigo
                    onClicked: page.view.ordemCodigo = true
                }

                Radio {
                    objectName: "rdOrdemDescricao"
                    text: qsTrId("trad.Descricao")
                    ticked: !page.view.ordemCodigo
                    onClicked: page.view.ordemCodigo = false
                }
            }

            GridLayout {
                objectName: "RGDetalhesEnc"
                columns: 2
                rowSpacing: 0

                Caption {
                    objectName: "lblDestalhesEnc"
                    Layout.columnSpan: 2
                    text: qsTrId("trad.DetalhesEnc")
                }

                Radio {
                    objectName: "rdDetalhesCor"
                    Layout.fillWidth: false
                    Layout.preferredWidth: page.firstChoiceWidth
                    text: qsTrId("trad.Cores")
                    ticked: !page.view.detalhesTamanho
                    onClicked: page.view.detalhesTamanho = false
                }

                Radio {
                    objectName: "rdDetalhesTam"
                    text: qsTrId("trad.Tamanhos")
                    ticked: page.view.detalhesTamanho
                    onClicked: page.view.detalhesTamanho = true
                }
            }
        }

        Card {
            Layout.fillHeight: true
            title: qsTrId("trad.Ligacao")

            Field {
                objectName: "txtWebService"
                label: qsTrId("trad.WebService")
                text: page.view.webService
                inputMethodHints: Qt.ImhUrlCharactersOnly
                onTextEdited: page.view.webService = text
            }

            Field {
                objectName: "txtNome"
                label: qsTrId("trad.Nome")
                text: page.view.nome
                onTextEdited: page.view.nome = text
            }

            Field {
                objectName: "txtEmail"
                label: qsTrId("trad.Email")
                text: page.view.email
                inputMethodHints: Qt.ImhEmailCharactersOnly
                onTextEdited: page.view.email = text
            }

            ActionButton {
                objectName: "butValidar"
                Layout.fillWidth: true
                text: qsTrId("trad.ValidarServico")
                glyph: "verified_user"
                onClicked: page.view.butValidar_clickHandler()
            }
        }

        Card {
            Layout.fillHeight: true
            title: qsTrId("trad.Imagens")

            ColumnLayout {
                objectName: "RGImagens"
                spacing: 0

                Radio {
                    objectName: "rdDroBox"
                    text: qsTrId("trad.CacheFotos")
                    ticked: page.view.photoCache
                    onClicked: page.view.RGImagens_clickHandler(true)
                }

                Radio {
                    objectName: "rdImgSincro"
                    text: qsTrId("trad.ComSincronizacao")
                    ticked: !page.view.photoCache
                    onClicked: page.view.RGImagens_clickHandler(false)
                }
            }

            Field {
                objectName: "txtImagens"
                label: qsTrId("trad.CaminhoImg")
                text: page.view.imagens
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onTextEdited: page.view.imagens = text
            }

            ActionButton {
                objectName: "butLimparImgens"
                Layout.fillWidth: true
                text: qsTrId("trad.LimparImg")
                glyph: "delete_sweep"
                destructive: true
                onClicked: page.view.butLimparImgens_clickHandler()
            }
        }

        Card {
            Layout.fillHeight: true
            title: qsTrId("trad.BaseDados")

            // Above the buttons, where it is in view when one of them has been tapped.
            Caption {
                objectName: "lblProgresso"
                Layout.fillWidth: true
                visible: text !== ""
                text: page.view.progresso
                wrapMode: Text.Wrap
            }

            ActionButton {
                objectName: "butEnviarBD"
                Layout.fillWidth: true
                text: qsTrId("trad.EnviarBD")
                glyph: "cloud_upload"
                onClicked: page.view.butEnviarBD_clickHandler()
            }

            ActionButton {
                objectName: "butReceberBD"
                Layout.fillWidth: true
                text: qsTrId("trad.ReceberBD")
                glyph: "cloud_download"
                onClicked: page.view.butReceberBD_clickHandler()
            }

            ActionButton {
                objectName: "butEliminarBD"
                Layout.fillWidth: true
                text: qsTrId("trad.EliminarBD")
                glyph: "delete_forever"
                destructive: true
                onClicked: page.view.butEliminarBD_clickHandler()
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
            objectName: "butConfirmar"
            text: qsTrId("trad.Gravar")
            glyph: "check"
            primary: true
            onClicked: page.view.butConfirmar_clickHandler()
        }
    }

    component Radio: CheckField {
        Layout.fillWidth: true
        exclusive: true
    }
}
