#pragma once

#include "formats/Table.h"

#include <QObject>
#include <QUrl>

#include <exception>
#include <functional>

/// An article's pictures are files named after its code: "AB_12.jpg", then "AB_12@1.jpg" to "AB_12@9.jpg".
/// They lie in the application storage directory on iOS and in the images folder elsewhere. The file system
/// is their only record, so nothing here is cached.
namespace catalogue {

/// Stands in for a main picture that is missing.
inline const QUrl fallbackPicture("qrc:/assets/SemImagem.png");

/// Empty when the picture is missing. Index 0 is the main picture.
QUrl picture(const QString &codigo, int index);

/// The main picture, or the fallback.
QUrl mainPicture(const QString &codigo);

/// The article's pictures from the main one on, up to the first that is missing.
QList<QUrl> pictures(const QString &codigo);

/// To be called before pictures are requested. Does nothing on iOS.
void createImagesFolder();

/// Writes the pictures of the first row of a `SincronizaImagens` answer beside the window, skipping those
/// that cannot be written, and marks the row's article there when at least one was. Then, on the window's
/// thread, tells the article's screens and gives `then` how many could not be written, or what marking the
/// article threw.
void storePictures(const formats::Table &answer,
                   std::function<void(int unwritten, std::exception_ptr failure)> then);

/// The same on the calling thread, all at once, for a store that is being filled before it is shown. Gives
/// how many could not be written.
int storePicturesNow(const formats::Table &answer);

/// Tells whoever shows an article's pictures that `storePictures` has written some.
class PictureEvents : public QObject
{
    Q_OBJECT

signals:
    void stored(const QString &codigo);
};

PictureEvents &pictureEvents();

/// Marks every article as without pictures and removes, from the folder that they are read from, the files
/// named as the pictures of a stored article, and then the folder if that has left it empty. Does nothing
/// unless that folder exists.
void clearPictures();

} // namespace catalogue
