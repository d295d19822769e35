import QtQuick
import Olvamo.Components

// A button of the app bar. Set `labelled: page.wide` to show its caption where there is room.
IconButton {
    ink: Theme.textOnBar
}
