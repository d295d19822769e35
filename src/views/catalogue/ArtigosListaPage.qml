import QtQuick
import Olvamo.Components
import Olvamo.CataloguePanels
import Olvamo.Catalogue

ScreenPage {
    id: page

    required property ArtigosLista view

    title: qsTrId("trad.Artigos")

    actions: PresentationButton {
        browser: page.view.browser
        labelled: page.wide
    }

    toolbar: ArticleSearchBar {
        browser: page.view.browser
    }

    ArticleBrowserView {
        width: parent.width
        height: parent.height
        browser: page.view.browser
    }
}
