#pragma once

#include "backoffice/Book.h"

namespace backoffice {

/// The article's pictures as JPEG files, the main one first, drawn now; none when it has no design. Needs no
/// display and no QGuiApplication.
QList<QByteArray> picturesOf(const Book &book, const QString &artigo, int most = 8);

} // namespace backoffice
