#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>

namespace views {

/// Decodes a picture at the size that fits into `frame`, in pixels, whole and centred on `backdrop`. A file
/// that cannot be decoded gives the fallback picture. Runs on any thread.
QImage framedPicture(const QUrl &source, QSize frame, qreal radius, const QColor &backdrop);

} // namespace views
