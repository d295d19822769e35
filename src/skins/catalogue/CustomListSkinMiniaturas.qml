import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CatalogueSkins

// A cell of the strip under the picture page.
ListRow {
    id: cell

    required property string codigo

    width: 100
    height: list ? list.height : 0
    text: codigo
    horizontalPadding: 0
    verticalPadding: 0
    background: null

    ArticlePicture {
        objectName: "img"
        Layout.alignment: Qt.AlignCenter
        Layout.preferredWidth: 80
        Layout.preferredHeight: 80
        codigo: cell.codigo
        radius: Theme.radius

        SelectionRing {
            visible: cell.selected || cell.visualFocus
        }
    }
}
