import QtQuick
import Olvamo.Components
import Olvamo.OrdersSkins
import Olvamo.Orders

RowList {
    required property LinesPanel panel
    readonly property Component byColour: CustomListSkinLinhasEnc {
    }
    readonly property Component bySize: CustomListSkinLinhasEncTam {
    }

    objectName: panel.bySize ? "listLinhasEncTam" : "listLinhasEnc"
    model: panel.rows
    delegate: panel.bySize ? bySize : byColour
    selectedRow: panel.selectedRow
    emptyText: qsTrId("trad.SemArtigos")
    emptyGlyph: "shopping_cart"
}
