import QtQuick
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.CataloguePanels

// The big picture with its badges and arrows. It follows the finger, and a swipe turns the page.
Item {
    id: stage

    required property ArticleBrowser browser
    property alias pictureName: picture.objectName
    readonly property bool large: width > 400
    readonly property int inset: large ? Theme.margin : Theme.gapSmall
    // How far to the side the picture of a page that has just been turned to still is.
    property real arriving

    function turn(step: int) {
        const before = browser.index;
        browser.turnTo(before + step);
        arrival.from = (browser.index - before) * Theme.touch;
        arrival.restart();
    }

    clip: true

    NumberAnimation {
        id: arrival

        target: stage
        property: "arriving"
        to: 0
        duration: stage.browser.animated ? Theme.slideTime : 0
        easing.type: Easing.OutCubic
    }

    ArticlePicture {
        id: picture

        objectName: "targetImage"
        x: touch.pressed && touch.moved ? touch.travel.x / 4 : stage.arriving
        width: stage.width
        height: stage.height
        opacity: 1 - Math.abs(x) / width * 2
        codigo: stage.browser.codigo
        number: stage.browser.shownPicture
        radius: Theme.radiusLarge
        retains: true
    }

    MouseArea {
        id: touch

        property point start
        property point travel
        property bool moved
        readonly property bool swiped: Math.abs(travel.x) >= Math.max(Theme.touch, Math.abs(travel.y))

        anchors.fill: parent
        onPressed: mouse => {
            start = Qt.point(mouse.x, mouse.y);
            travel = Qt.point(0, 0);
            moved = false;
        }
        onPositionChanged: mouse => {
            travel = Qt.point(mouse.x - start.x, mouse.y - start.y);
            moved = moved || Math.hypot(travel.x, travel.y) > Theme.margin;
        }
        onReleased: {
            if (swiped)
                stage.turn(-Math.sign(travel.x));
            else if (!moved)
                stage.browser.targetImage_clickHandler();
        }
        Accessible.role: Accessible.Button
        Accessible.name: stage.browser.refDescricao
        Accessible.onPressAction: stage.browser.targetImage_clickHandler()
    }

    Column {
        x: stage.inset
        y: stage.inset
        spacing: Theme.gapTiny

        MarkBadge {
            objectName: "grpNovidade"
            visible: stage.browser.novidade
            text: qsTrId("trad.Novidade")
            color: Theme.novelty
        }

        MarkBadge {
            objectName: "grpPromocao"
            visible: stage.browser.promocao
            text: qsTrId("trad.Promocao")
            color: Theme.promotion
        }
    }

    Arrow {
        objectName: "imgEsquerda"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        large: stage.large
        text: qsTrId("trad.ArtigoAnterior")
        glyph: "chevron_left"
        leads: stage.browser.index > 0
        onClicked: stage.turn(-1)
    }

    Arrow {
        objectName: "imgDireita"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        large: stage.large
        text: qsTrId("trad.ArtigoSeguinte")
        glyph: "chevron_right"
        leads: stage.browser.index < stage.browser.count - 1
        onClicked: stage.turn(1)
    }

    // At an end it is dimmed but not disabled, or the touch would reach the picture under it.
    component Arrow: IconButton {
        id: arrow

        property bool leads
        property bool large
        readonly property int inset: large ? Theme.margin : Theme.gapSmall

        width: (large ? Theme.touch : 32) + 2 * inset
        height: width
        topInset: inset
        bottomInset: inset
        leftInset: inset
        rightInset: inset
        ink: Theme.text
        opacity: leads ? 1 : Theme.disabledOpacity

        background: TouchFeedback {
            button: arrow
            fill: Theme.veil
            radius: height / 2
        }
    }
}
