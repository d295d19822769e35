import QtQuick
import Olvamo.Components
import Olvamo.CatalogueSkins

// An article's picture, on the backdrop that every picture of the catalogue shares.
PictureFrame {
    backdrop: Theme.pictureBackdrop
}
