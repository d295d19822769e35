import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Sync

ScreenPage {
    id: page

    required property Sincronizar view
    readonly property int rowHeight: 65

    title: qsTrId("trad.Sincronizacao")
    backButton.objectName: "butVoltar"

    FormView {
        id: form

        width: parent.width
        height: parent.height

        Card {
            Layout.columnSpan: form.columns

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: page.wide ? Theme.touch : 0
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch

                Icon {
                    anchors.centerIn: parent
                    visible: !page.view.busy
                    glyph: "cloud_queue"
                    size: Theme.touch
                    color: Theme.accent
                }

                Busy {
                    objectName: "busy1"
                    anchors.centerIn: parent
                    visible: page.view.busy
                    size: Theme.touch
                }
            }

            // One line speaks at a time. The height is fixed, so that the buttons stay where they are.
            Item {
                Layout.fillWidth: true
                Layout.bottomMargin: page.wide ? Theme.gapLarge : 0
                implicitHeight: Theme.touch

                // Nothing speaks while the documents question waits for its answer.
                StatusLine {
                    visible: page.view.status === "" && page.view.imageStatus === "" && !page.view.asking
                    text: page.view.busy ? qsTrId("trad.Aguarde") : qsTrId("trad.EscolhaSincronizacao")
                    color: Theme.textMuted
                }

                StatusLine {
                    objectName: "lblInformacao"
                    text: page.view.status
                }

                StatusLine {
                    objectName: "lblCodImagens"
                    text: page.view.imageStatus
                }
            }
        }

        MenuRow {
            objectName: "butContinuar"
            implicitHeight: page.rowHeight
            text: qsTrId("trad.SincronizarDadosGerais")
            glyph: "sync"
            onClicked: page.view.butContinuar_clickHandler()
        }

        MenuRow {
            objectName: "butSincoModelos"
            implicitHeight: page.rowHeight
            visible: page.view.offersModelos
            text: qsTrId("trad.ReceberModelos")
            glyph: "local_offer"
            onClicked: page.view.butSincoModelos_clickHandler()
        }

        MenuRow {
            objectName: "butSincoEncomendas"
            implicitHeight: page.rowHeight
            visible: page.view.offersEncomendas
            text: qsTrId("trad.ReceberEncomendas")
            glyph: "move_to_inbox"
            onClicked: page.view.butSincoEncomendas_clickHandler()
        }

        Item {
            objectName: "GRSincronizarImagens"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: page.rowHeight
            visible: page.view.offersImagens

            MenuRow {
                objectName: "butSincroImagens"
                anchors.fill: parent
                text: qsTrId("trad.SincronizarImagens")
                glyph: "photo_library"
                onClicked: page.view.butSincroImagens_clickHandler()
            }
        }
    }

    footer: ActionBar {
        FooterButton {
            objectName: "butCancelar"
            text: qsTrId("trad.Cancelar")
            onClicked: page.view.back()
        }
    }

    component StatusLine: Body {
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontRow
    }
}
