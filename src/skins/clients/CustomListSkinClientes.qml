import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A row of `ClientRows`: three lines on a phone, columns where there is room.
ListRow {
    id: row

    required property string nome
    required property string nomeComercial
    required property string identification
    required property string openItems
    required property string lastInvoice
    required property bool active
    required property bool dormant
    readonly property bool wide: width >= Theme.wide
    // Muted text would not stand out enough from the warning colour.
    readonly property color detailColor: dormant ? Theme.text : Theme.textMuted

    text: nome
    fill: dormant ? Theme.corVermelha : Theme.corBranca
    selectedFill: dormant ? Theme.corVermelhaEscolhida : Theme.accentSoft
    marksSelection: dormant

    IconDisc {
        objectName: row.active ? "image1" : "image2"
        glyph: row.active ? "storefront" : "block"
        tint: row.dormant ? Theme.text : row.active ? Theme.accent : Theme.danger
    }

    ColumnLayout {
        spacing: 2

        RowTitle {
            row: row
            text: row.nome
        }

        Caption {
            Layout.fillWidth: true
            text: row.identification
            color: row.detailColor
        }

        // A text that the row does not show is left empty, which spares laying it out.
        Caption {
            Layout.fillWidth: true
            visible: !row.wide && row.lastInvoice !== ""
            text: row.wide ? "" : row.lastInvoice
            color: row.detailColor
        }
    }

    Body {
        Layout.preferredWidth: row.width / 5
        visible: row.wide
        text: row.wide ? row.nomeComercial : ""
        color: row.detailColor
    }

    Body {
        Layout.preferredWidth: 200
        visible: row.wide
        text: row.wide ? row.lastInvoice : ""
        horizontalAlignment: Text.AlignRight
    }

    Item {
        implicitWidth: row.wide ? Theme.touch : badge.width
        visible: row.wide || row.openItems !== ""

        Badge {
            id: badge

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: row.openItems
            tint: Theme.warning
        }
    }
}
