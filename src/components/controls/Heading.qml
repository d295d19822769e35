import QtQuick
import Olvamo.Components

Body {
    font.pixelSize: Theme.fontHeading
    font.weight: Font.DemiBold
}
