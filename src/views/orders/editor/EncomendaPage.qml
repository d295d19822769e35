pragma ComponentBehavior: Bound
import QtQuick
import Olvamo.Components
import Olvamo.CataloguePanels
import Olvamo.Orders

// The chooser and the article, and their buttons, are made only while they show, so that the editor opens
// at once. They take the size of the page's content, not of their parent, which their repeater takes away
// before it destroys them.
ScreenPage {
    id: page

    required property Encomenda view
    readonly property bool showsHeader: view.quadroActual === Encomenda.PainelCabecalho
    readonly property bool showsLines: view.quadroActual === Encomenda.PainelLinhas

    title: view.title
    subtitle: view.subtitle
    backButton.objectName: "butVoltar"

    actions: [
        Repeater {
            model: page.view.offersChooserTools ? 1 : 0

            MarkButtons {
                browser: page.view.produtos
                labelled: page.wide
            }
        },
        Repeater {
            model: page.view.offersChooserTools ? 1 : 0

            PresentationButton {
                browser: page.view.produtos
                labelled: page.wide
            }
        },
        Repeater {
            model: page.view.offersStock ? 1 : 0

            BarButton {
                objectName: "butStock"
                enabled: !page.view.produto.freeText
                text: qsTrId("trad.Stock")
                glyph: "inventory"
                labelled: page.wide
                onClicked: page.view.produto.butStock_clickHandler()
            }
        },
        OptionsButton {
            objectName: "myCB"
            visible: page.view.offersOptions
            onClicked: page.view.myCB_clickHandler()
        }
    ]

    PainelCabecalho {
        width: parent.width
        height: parent.height
        visible: page.showsHeader
        panel: page.view.cabecalho
    }

    Item {
        objectName: "PainelLinhas"
        width: parent.width
        visible: page.showsLines

        // Hidden, the list keeps its height: the room that the article has without the footer would only make
        // it build rows that nobody sees.
        Binding on height  {
            when: page.showsLines
            value: page.contentItem.height
            restoreMode: Binding.RestoreNone
        }

        LineList {
            anchors.fill: parent
            panel: page.view.linhas
            onRowTapped: row => page.view.listLinhasEnc_clickHandler(row)
        }
    }

    Repeater {
        model: page.view.quadroActual === Encomenda.PainelProdutos ? 1 : 0

        PainelProdutos {
            width: page.contentItem.width
            height: page.contentItem.height
            view: page.view
        }
    }

    Repeater {
        model: page.view.quadroActual === Encomenda.PainelProduto ? 1 : 0

        PainelProduto {
            width: page.contentItem.width
            height: page.contentItem.height
            view: page.view
        }
    }

    footer: Column {
        visible: page.showsHeader || page.showsLines

        // On a phone the header's own totals lie below the fields.
        TotalBar {
            objectName: "lblTotal"
            width: parent.width
            height: 40
            visible: page.showsLines || !page.wide
            label: page.showsLines ? qsTrId("trad.ValorMerca") : qsTrId("trad.TotalDoc")
            text: (page.showsLines ? page.view.cabecalho.totalMercadoria : page.view.cabecalho.totalDocumento) + "€"
        }

        EditorButtons {
            width: parent.width
            visible: page.showsHeader || !page.view.readOnly
            view: page.view
            showsHeader: page.showsHeader
        }
    }
}
