#pragma once

#include <QImage>
#include <QUrl>

namespace views {

/// Decodes a picture at the size that fits into `frame`, in pixels, and fills what is left of the frame with
/// the colours of its edges. A file that cannot be decoded gives the fallback picture. Runs on any thread.
QImage framedPicture(const QUrl &source, QSize frame, qreal radius);

} // namespace views
