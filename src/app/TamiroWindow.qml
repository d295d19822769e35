pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Olvamo.Components

T.ApplicationWindow {
    id: window

    required property Navigator navigator

    title: "Olvamo"
    minimumWidth: 320
    minimumHeight: 320
    color: Theme.background
    font.family: "Inter"

    T.StackView {
        id: stage

        function show(page: Item, backwards: bool) {
            const slide = backwards ? T.StackView.PopTransition : T.StackView.PushTransition;
            replace(null, page, window.navigator.animated && !empty ? slide : T.StackView.Immediate);
        }

        objectName: "stage"
        anchors.fill: parent
        anchors.bottomMargin: window.navigator.keyboardHeight
        focus: true

        pushEnter: Slide {
            start: -stage.width
        }

        pushExit: Slide {
            end: stage.width
        }

        popEnter: Slide {
            start: stage.width
        }

        popExit: Slide {
            end: -stage.width
        }
    }

    component Slide: Transition {
        property alias start: move.from
        property alias end: move.to

        NumberAnimation {
            id: move

            property: "x"
            from: 0
            to: 0
            duration: Theme.slideTime
            easing.type: Easing.OutCubic
        }
    }
}
