pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Clients

AlertaSkin {
    id: box

    required property ClientesOpcoes view
    readonly property bool landscape: parent.width >= 600

    preferredWidth: Math.min(600, parent.width * 0.95)
    preferredHeight: Math.min(Math.max(310, implicitHeight), parent.height * 0.95)
    closePolicy: T.Popup.CloseOnReleaseOutside

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        IconButton {
            objectName: "imgCliente"
            text: qsTrId("trad.Clientes")
            glyph: "storefront"
            fill: Theme.accentSoft
            onClicked: box.view.cancel()
        }

        Heading {
            objectName: "lblCliente"
            Layout.fillWidth: true
            text: box.view.nome
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }

        IconButton {
            objectName: "butNao"
            text: qsTrId("trad.Fechar")
            glyph: "close"
            ink: Theme.textMuted
            onClicked: box.view.cancel()
        }
    }

    GridLayout {
        columns: box.landscape ? Math.ceil(tiles.count / 2) : 2
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Repeater {
            id: tiles

            model: box.view.tiles

            ActionTile {
                onClicked: box.view.tile_clickHandler(index)
            }
        }
    }
}
