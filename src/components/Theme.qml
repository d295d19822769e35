pragma Singleton
import QtQuick

// Colours by role, spacing and type sizes. Every text colour has a contrast of 4.5 : 1 on its surfaces.
QtObject {
    readonly property color background: "#f2f4f8"
    readonly property color surface: "#ffffff"
    readonly property color surfaceMuted: "#e9edf3"
    readonly property color divider: "#dfe4ec"
    readonly property color outline: "#8591a3"
    readonly property color scrim: "#8c101a28"
    readonly property color veil: "#e0ffffff"
    readonly property color none: "transparent"

    readonly property color text: "#17212f"
    readonly property color textMuted: "#556173"

    readonly property color bar: "#12345b"
    readonly property color textOnBar: "#ffffff"
    readonly property color textOnBarMuted: "#bfd2ea"
    readonly property color logoPoint: "#5fb0ff"

    readonly property color accent: "#1a5fb4"
    readonly property color accentSoft: "#e2edfb"
    readonly property color textOnAccent: "#ffffff"

    readonly property color success: "#1b6e43"
    readonly property color warning: "#8a5200"
    readonly property color danger: "#b3261e"
    readonly property color dangerSoft: "#fce8e6"

    readonly property var chartColors: [accent, "#e08600", "#23996a", "#9141ac", "#d0434a", outline]

    // Beside a picture whose shape is not its frame's.
    readonly property color pictureBackdrop: surface

    readonly property color novelty: success
    readonly property color promotion: danger

    // A client's row, and that of a client who has not been invoiced for a year.
    readonly property color corBranca: "#ffffff"
    readonly property color corVermelha: "#db8c79"
    readonly property color corVermelhaEscolhida: "#d27a66"

    readonly property color activeTimeField: "#08a6f0"
    readonly property color idleTimeField: "#b2d0ed"
    readonly property color plainRow: "#fcfafa"
    readonly property color concludedRow: "#d2e79f"
    readonly property color chosenType: "#5bd4d3"
    readonly property color markedNumberField: "#08a6f0"
    readonly property color plainNumberField: "#fafafa"

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int gapLarge: 24
    readonly property int radius: 8
    readonly property int radiusLarge: 14
    readonly property int touch: 48
    readonly property int barHeight: 56
    // From this width on a screen has room for two columns.
    readonly property int wide: 680

    readonly property int fontTiny: 11
    readonly property int fontSmall: 12
    readonly property int fontCaption: 13
    readonly property int fontBody: 15
    readonly property int fontRow: 16
    readonly property int fontHeading: 18
    readonly property int fontTitle: 20
    readonly property int fontDisplay: 28
    readonly property int fontPoster: 40
    readonly property int iconSmall: 18
    readonly property int icon: 24

    readonly property real disabledOpacity: 0.45
    readonly property int fadeTime: 120
    readonly property int slideTime: 220

    // Qt's focus policies, for the controls built by the hundred: Qt.StrongFocus and Qt.TabFocus, written as
    // their values. A binding that names one of Qt's own values looks it up among all of Qt's values each time
    // it is evaluated, and the first such lookup makes the engine index those thousands of values, which the
    // first screen would wait for.
    readonly property int strongFocus: 11
    readonly property int tabFocus: 1
}
