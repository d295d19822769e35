import QtQuick
import Olvamo.CatalogueSkins

// A cell of the strip under the order editor's picture page.
CustomListSkinMiniaturas {
}
