pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.CataloguePanels

// The pictures of the article on the page, one under the other.
ScrollArea {
    id: area

    required property ArticleBrowser browser
    readonly property string codigo: browser.codigo

    implicitWidth: column.width
    contentHeight: column.height
    onCodigoChanged: contentY = 0

    Column {
        id: column

        padding: Theme.gapTiny
        spacing: Theme.gapSmall

        Repeater {
            model: area.browser.pictureCount

            T.AbstractButton {
                id: thumbnail

                required property int index

                objectName: "img" + (index + 1)
                width: 60
                height: 60
                text: qsTrId("trad.Imagem") + " " + (index + 1)
                onClicked: area.browser.shownPicture = index
                Accessible.role: Accessible.Button

                contentItem: ArticlePicture {
                    codigo: area.codigo
                    number: thumbnail.index
                    radius: Theme.radius
                    retains: true
                }

                SelectionRing {
                    visible: area.browser.shownPicture === thumbnail.index
                }
            }
        }
    }
}
