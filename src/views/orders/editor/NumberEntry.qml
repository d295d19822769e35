pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.Orders

// The number fields of an article, and under its quantity the keypad or its picture.
Rectangle {
    id: entry

    required property ArticlePanel panel
    required property bool roomy
    readonly property int gap: roomy ? Theme.gapSmall : Theme.gapTiny

    implicitHeight: (roomy ? 7 : 5) * (Theme.touch + gap) - gap + 2 * parts.anchors.margins + (notice.visible ? notice.implicitHeight + parts.rowSpacing : 0)
    color: Theme.surface

    GridLayout {
        id: parts

        anchors.fill: parent
        anchors.margins: entry.roomy ? Theme.margin : Theme.gapSmall
        columns: entry.roomy ? 1 : 2
        columnSpacing: Theme.gapSmall
        rowSpacing: entry.roomy ? Theme.margin : Theme.gapSmall

        NumberNotice {
            id: notice

            objectName: "lblLeitura"
            Layout.columnSpan: parts.columns
            text: entry.panel.notice
            refused: entry.panel.refuses
        }

        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: entry.roomy
            Layout.fillHeight: false
            Layout.preferredWidth: 100
            columns: entry.roomy ? 2 : 1
            columnSpacing: entry.gap
            rowSpacing: entry.gap

            NumberField {
                objectName: "txtPreco"
                labelName: "lblP"
                label: qsTrId("trad.Preco") + ":"
                panel: entry.panel
                field: ArticlePanel.Preco
            }

            NumberField {
                objectName: "txtDescontoLin"
                labelName: "lblDescLin"
                label: qsTrId("trad.Desc") + ":"
                unit: "%"
                panel: entry.panel
                field: ArticlePanel.Desconto
            }

            Field {
                objectName: "lblPrecoLiq"
                Layout.preferredHeight: Theme.touch
                topPadding: 22
                readOnly: true
                label: qsTrId("trad.PrecoLiquido") + ":"
                text: entry.panel.precoLiq
            }

            // Made only where volumes are counted.
            Repeater {
                model: entry.panel.comVolumes ? 1 : 0

                RowLayout {
                    objectName: "grpVolumes"

                    NumberField {
                        objectName: "txtVolumes"
                        label: qsTrId("trad.Volumes") + ":"
                        panel: entry.panel
                        field: ArticlePanel.Volume
                    }
                }
            }
        }

        ColumnLayout {
            spacing: entry.gap

            RowLayout {
                Layout.fillHeight: false
                enabled: !entry.panel.readOnly
                spacing: entry.gap

                Stepper {
                    objectName: "butMenos"
                    text: "−"
                    glyph: "remove"
                    onClicked: entry.panel.step(-1)
                }

                NumberField {
                    objectName: "txtQuantidadeTam"
                    labelName: "lblT"
                    label: qsTrId("trad.Quant") + ":"
                    font.weight: Font.DemiBold
                    panel: entry.panel
                    field: ArticlePanel.Quantidade
                }

                Stepper {
                    objectName: "butMais"
                    text: "+"
                    glyph: "add"
                    onClicked: entry.panel.step(1)
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Teclado {
                    objectName: "grpTeclado"
                    width: parent.width
                    height: Math.min(parent.height, 1.25 * width)
                    visible: entry.panel.keypadShown
                    columnSpacing: entry.gap
                    rowSpacing: entry.gap
                    panel: entry.panel
                }

                ArticlePicture {
                    objectName: "grpImagem"
                    width: parent.width
                    height: Math.min(parent.height, 1.25 * width)
                    visible: !entry.panel.keypadShown && !entry.panel.freeText
                    codigo: visible ? entry.panel.codigo : ""
                    radius: Theme.radius
                }
            }
        }
    }

    component Stepper: IconButton {
        Layout.preferredWidth: Window.width >= Theme.wide ? 72 : 56
        fill: Theme.accentSoft
        focusPolicy: Theme.tabFocus
    }
}
