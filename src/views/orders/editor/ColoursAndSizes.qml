pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.OrdersSkins
import Olvamo.Orders

// What is being ordered: the colour and size, or the free text, and the article's notes.
ScrollArea {
    id: area

    required property ArticlePanel panel
    // Two lists side by side, not two rows of tiles.
    required property bool roomy
    readonly property int rowHeight: roomy ? 62 : 50

    contentHeight: content.implicitHeight + 2 * content.y

    GridLayout {
        id: content

        x: area.roomy ? Theme.margin : Theme.gapSmall
        y: area.roomy ? Theme.margin : Theme.gapTiny
        width: area.width - 2 * x
        columns: area.roomy && area.panel.hasColours && area.panel.hasSizes ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: area.roomy ? Theme.margin : 2

        // Made only for a free text.
        Repeater {
            model: area.panel.freeText ? 1 : 0

            RowLayout {
                objectName: "grpDescArtLivre"
                Layout.topMargin: Theme.gapSmall

                Field {
                    objectName: "txtDescArtLivre"
                    readOnly: area.panel.readOnly
                    label: qsTrId("trad.Descricao") + ":"
                    text: area.panel.descricao
                    onTextEdited: area.panel.descricao = text
                }
            }
        }

        Group {
            Layout.preferredWidth: 360
            visible: area.panel.hasColours
            caption: qsTrId("trad.Cores")
            captionName: "lblCor"

            CellGrid {
                objectName: "listCores"
                model: area.panel.cores
                selectedRow: area.panel.colourRow
                columns: area.roomy ? 1 : count > 6 ? 3 : 2
                mostRows: area.roomy ? 8 : 3
                cellHeight: area.rowHeight

                delegate: CustomListSkinCoresEnc {
                    selected: index === area.panel.colourRow
                    roomy: area.roomy
                    onClicked: area.panel.listCores_clickHandler(index)
                }
            }
        }

        Group {
            Layout.preferredWidth: 200
            visible: area.panel.hasSizes
            caption: qsTrId("trad.Tamanhos")
            captionName: "lblTamanho"

            CellGrid {
                objectName: "listTamanhos"
                model: area.panel.tamanhos
                selectedRow: area.panel.sizeRow
                columns: area.roomy ? 1 : Math.max(1, Math.min(count, Math.floor(content.width / Theme.touch)))
                mostRows: area.roomy ? 8 : 2
                cellHeight: area.rowHeight

                delegate: CustomListSkinSetaEnc {
                    selected: index === area.panel.sizeRow
                    roomy: area.roomy
                    onClicked: area.panel.listTamanhos_clickHandler(index)
                }
            }
        }

        Group {
            Layout.columnSpan: content.columns
            visible: area.panel.observacoes !== ""
            caption: qsTrId("trad.Observacoes")
            captionName: "lblObservacoes"

            Body {
                objectName: "txtObs"
                Layout.fillWidth: true
                leftPadding: 2
                text: area.panel.observacoes
                font.pixelSize: area.roomy ? Theme.fontBody : Theme.fontCaption
                wrapMode: Text.Wrap
            }
        }
    }

    component Group: ColumnLayout {
        property alias caption: label.text
        property alias captionName: label.objectName

        Layout.alignment: Qt.AlignTop
        spacing: 0

        Caption {
            id: label

            leftPadding: 2
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
        }
    }
}
