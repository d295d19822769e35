import QtQuick
import Olvamo.Components

Body {
    color: Theme.textMuted
    font.pixelSize: Theme.fontCaption
}
