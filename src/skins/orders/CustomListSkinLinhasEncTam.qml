import Olvamo.OrdersSkins

// What is ordered of one article, colour and size. Only its heading says more.
CustomListSkinLinhasEnc {
}
