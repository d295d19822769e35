pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.CataloguePanels

// One article as it is shown to a customer, above a strip of all the others. Its name and related articles
// stand under the picture on an upright screen, and beside it on one that lies.
Rectangle {
    id: page

    required property ArticleBrowser browser
    property alias pictureName: stage.pictureName
    property Component cellSkin: CustomListSkinMiniaturas {
    }
    readonly property bool lying: width >= 560 && width > height
    // Too low for the strip to run under the picture.
    readonly property bool low: lying && height < 400
    readonly property bool roomy: width >= Theme.wide && !low
    readonly property bool showroom: lying && !low
    readonly property real pictureWidth: width * (low ? 0.45 : 0.62)
    readonly property int margin: roomy ? Theme.gapLarge : Theme.gap

    color: Theme.surface

    ScrollArea {
        id: area

        anchors.fill: parent
        contentHeight: grid.height

        GridLayout {
            id: grid

            width: area.width
            height: Math.max(area.height, Layout.minimumHeight)
            columns: page.lying ? 2 : 1
            columnSpacing: 0
            rowSpacing: 0

            RowLayout {
                Layout.rowSpan: page.low ? 2 : 1
                Layout.preferredWidth: page.pictureWidth
                Layout.minimumHeight: 160
                Layout.margins: page.margin - Theme.gapTiny
                Layout.bottomMargin: page.lying ? page.margin - Theme.gapTiny : 0
                Layout.rightMargin: page.lying ? 0 : page.margin - Theme.gapTiny
                spacing: 0

                Thumbnails {
                    Layout.fillHeight: true
                    Layout.rightMargin: page.roomy ? Theme.gapTiny : 0
                    visible: page.browser.pictureCount > 0
                    browser: page.browser
                }

                PictureStage {
                    id: stage

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: Theme.gapTiny
                    browser: page.browser
                }
            }

            ColumnLayout {
                Layout.preferredWidth: page.width - page.pictureWidth
                Layout.fillHeight: page.lying
                Layout.margins: page.margin
                Layout.topMargin: page.showroom ? page.margin : Theme.gapSmall
                Layout.bottomMargin: page.roomy ? page.margin : Theme.gapSmall
                spacing: page.roomy ? Theme.gap : Theme.gapSmall

                GridLayout {
                    Layout.fillHeight: false
                    columns: page.showroom ? 1 : 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gapSmall

                    Heading {
                        objectName: "lblRefDescricao"
                        Layout.fillWidth: true
                        Layout.minimumHeight: page.showroom ? implicitHeight : 40
                        text: page.browser.refDescricao
                        font.pixelSize: page.roomy ? Theme.fontDisplay : Theme.fontRow
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: page.showroom ? 3 : 2
                    }

                    Heading {
                        objectName: "lblPrecoCat"
                        visible: text !== ""
                        text: page.browser.preco
                        color: Theme.accent
                        font.pixelSize: page.roomy ? Theme.fontPoster : Theme.fontDisplay
                    }
                }

                Item {
                    Layout.fillHeight: true
                    visible: page.lying
                }

                Caption {
                    objectName: "lblRelacionados"
                    visible: related.visible && !page.low
                    text: qsTrId("trad.Relacionados")
                    font.pixelSize: page.roomy ? Theme.fontBody : Theme.fontSmall
                    font.weight: Font.Medium
                }

                RowList {
                    id: related

                    objectName: "listRelacionados"
                    Layout.fillWidth: true
                    Layout.fillHeight: page.showroom
                    Layout.minimumHeight: 52
                    Layout.preferredHeight: page.showroom ? count * (96 + spacing) - spacing : 52
                    Layout.maximumHeight: Layout.preferredHeight
                    visible: count > 0
                    orientation: page.showroom ? ListView.Vertical : ListView.Horizontal
                    spacing: Theme.gapSmall
                    model: page.visible ? page.browser.relacionados : null
                    onRowTapped: row => page.browser.listRelacionados_clickHandler(row)

                    delegate: CustomListSkinRelacionados {
                        large: page.showroom
                    }
                }
            }

            RowList {
                objectName: "list2"
                Layout.columnSpan: page.showroom ? 2 : 1
                Layout.fillWidth: true
                Layout.preferredWidth: page.width - page.pictureWidth
                Layout.minimumHeight: page.roomy ? 112 : 96
                orientation: ListView.Horizontal
                // A hidden list would still make the rows in its view.
                model: page.visible ? page.browser.artigos : null
                selectedRow: page.browser.index
                revealMode: ListView.Center
                onRowTapped: row => page.browser.turnTo(row)

                delegate: page.cellSkin

                Divider {
                }
            }
        }
    }
}
