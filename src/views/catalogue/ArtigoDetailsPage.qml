import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.Catalogue

ScreenPage {
    id: page

    required property ArtigoDetails view
    readonly property bool lying: width >= 560 && width > height

    title: view.title
    subtitle: view.codigo

    // Beside the form it stays in place; above it, it scrolls away with it.
    ArticlePicture {
        id: picture

        objectName: "targetImage"
        parent: page.lying ? form.parent : pictureRoom as Item
        x: page.lying ? Theme.gap : 0
        y: x
        width: page.lying ? form.x - x : pictureRoom.width
        height: parent.height - 2 * y
        codigo: page.view.codigo
        radius: Theme.radiusLarge
    }

    FormView {
        id: form

        x: page.lying ? Math.round(page.width * (page.wide ? 0.55 : 0.4)) : 0
        width: page.width - x
        height: parent.height
        columns: 1

        Item {
            id: pictureRoom

            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(form.height * 0.48)
            visible: !page.lying
        }

        Card {
            RowLayout {
                objectName: "grpPreco"
                visible: page.view.preco !== ""

                Body {
                    objectName: "lblP"
                    Layout.fillWidth: true
                    text: qsTrId("trad.Preco") + ":"
                    color: Theme.textMuted
                }

                Heading {
                    objectName: "lblPreco"
                    text: page.view.preco
                    color: Theme.accent
                    font.pixelSize: Theme.fontDisplay
                }
            }

            ColumnLayout {
                spacing: Theme.gapTiny

                Caption {
                    objectName: "lblObservacoes"
                    text: qsTrId("trad.Observacoes")
                }

                Body {
                    objectName: "lblObs"
                    Layout.fillWidth: true
                    text: page.view.observacoes
                    wrapMode: Text.Wrap
                }
            }
        }

        RowLayout {
            spacing: Theme.gap

            ListCard {
                objectName: "vCor"
                Layout.preferredWidth: 3
                heading.objectName: "lblCor"
                heading.text: qsTrId("trad.Cores")
                list.objectName: "listCores"
                list.model: page.view.cores
                list.selectedRow: page.view.corRow
                list.onRowTapped: row => page.view.corRow = row

                list.delegate: CustomListSkinCores {
                }
            }

            ListCard {
                objectName: "vTamanho"
                Layout.preferredWidth: 2
                heading.objectName: "lblTamanho"
                heading.text: qsTrId("trad.Tamanhos")
                list.objectName: "listTamanhos"
                list.model: page.view.tamanhos
                list.selectedRow: page.view.tamanhoRow
                list.onRowTapped: row => page.view.tamanhoRow = row

                list.delegate: CustomListSkinTamanhos {
                }
            }
        }
    }

    footer: ActionBar {
        visible: page.view.offersPictures || page.view.offersStock

        FooterButton {
            objectName: "butSincro"
            visible: page.view.offersPictures
            text: qsTrId("trad.Imagem")
            glyph: "download"
            onClicked: page.view.butSincro_clickHandler()
        }

        FooterButton {
            objectName: "butStock"
            visible: page.view.offersStock
            text: qsTrId("trad.Stock")
            glyph: "inventory"
            primary: true
            onClicked: page.view.butStock_clickHandler()
        }
    }
}
