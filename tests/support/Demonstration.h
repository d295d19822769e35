#pragma once

#include "backoffice/Book.h"

/// Writes and loads the conf.xml of a representative who works in English, has an images folder in the
/// user directory, and has logged in before with every right and feature.
void setUpRepresentative(const QString &serviceAddress = "http://127.0.0.1:1/nobody?wsdl");

/// Fills the store as a general synchronisation with the documents would, but without a network. The waiting
/// orders stay at the back office.
void loadBook(const backoffice::Book &book = backoffice::demonstrationBook());

/// Puts all pictures of these demonstration articles into the images folder (see `setUpRepresentative`).
void writePictures(const QStringList &artigos);

/// Puts the main picture of every demonstration article there. That takes a second or two.
void writeMainPictures();
