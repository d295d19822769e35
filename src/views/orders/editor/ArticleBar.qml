import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Orders

// The foot of the article panel: what the article comes to, between its two buttons.
BottomBar {
    id: bar

    required property Encomenda view
    required property ArticlePanel panel
    readonly property bool wide: width >= Theme.wide
    readonly property bool tight: width < 340

    IconButton {
        objectName: "butEliminarArt"
        visible: !bar.panel.readOnly
        text: qsTrId("trad.Eliminar")
        glyph: "delete"
        labelled: bar.wide
        ink: Theme.danger
        fill: Theme.dangerSoft
        onClicked: bar.view.butEliminarArt_clickHandler()
    }

    ColumnLayout {
        Layout.rightMargin: bar.wide ? Theme.margin : Theme.gapTiny
        spacing: 0

        RowLayout {
            objectName: "grpTotais"
            Layout.alignment: Qt.AlignRight
            visible: bar.panel.hasColours || bar.panel.hasSizes
            spacing: Theme.gapTiny

            Caption {
                objectName: "txtQuantLin"
                Layout.fillWidth: true
                text: bar.panel.unidades
                horizontalAlignment: Text.AlignRight
            }

            Caption {
                objectName: "lblQuantLinUni"
                text: bar.panel.unidade
            }
        }

        Heading {
            objectName: "lblValor"
            Layout.fillWidth: true
            text: bar.panel.valor
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
        }
    }

    ActionButton {
        objectName: "butConfirmarArt"
        Layout.preferredWidth: bar.wide ? 200 : bar.tight ? 110 : 140
        visible: !bar.panel.readOnly
        text: qsTrId("trad.Confirmar")
        glyph: bar.tight ? "" : "check"
        primary: true
        onClicked: bar.view.butConfirmarArt_clickHandler()
    }
}
