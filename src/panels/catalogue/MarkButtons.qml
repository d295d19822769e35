import QtQuick
import Olvamo.Components
import Olvamo.CataloguePanels

// The app bar's boxes for novelties only and for promotions only.
Row {
    id: buttons

    required property ArticleBrowser browser
    property bool labelled

    Box {
        objectName: "chkNovidade"
        text: qsTrId("trad.Novidades")
        glyph: "auto_awesome"
        labelled: buttons.labelled
        ticked: buttons.browser.filNovidade
        onClicked: buttons.browser.chkNovidade_clickHandler()
    }

    Box {
        objectName: "chkPromocao"
        text: qsTrId("trad.Promocoes")
        glyph: "local_offer"
        labelled: buttons.labelled
        ticked: buttons.browser.filPromocao
        onClicked: buttons.browser.chkPromocao_clickHandler()
    }

    component Box: BarButton {
        property bool ticked

        ink: ticked ? Theme.bar : Theme.textOnBar
        fill: ticked ? Theme.accentSoft : Theme.none
        Accessible.role: Accessible.CheckBox
        Accessible.checked: ticked
    }
}
