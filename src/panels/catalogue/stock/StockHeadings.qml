import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins

// The headings above stock rows: `text` over their titles, and then this item's own cells.
RowLayout {
    property alias text: first.text

    Layout.fillHeight: false
    Layout.leftMargin: Theme.gapSmall + Theme.iconSmall + Theme.gap
    Layout.rightMargin: 25
    Layout.bottomMargin: -Theme.gapSmall
    spacing: 0

    StockCell {
        id: first

        heading: true
        share: 3
        horizontalAlignment: Text.AlignLeft
    }
}
