#include "skins/catalogue/Framing.h"

#include "catalogue/Pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlFile>

namespace views {
namespace {

QImage decode(const QUrl &source, QSize frame)
{
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(source));
    reader.setAutoTransform(true);
    // The reader scales before it turns a photograph upright.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        frame.transpose();
    reader.setScaledSize(reader.size().scaled(frame, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage withRoundCorners(const QImage &image, qreal radius)
{
    QImage rounded = blank(image.size());
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

} // namespace

QImage framedPicture(const QUrl &source, QSize frame, qreal radius, const QColor &backdrop)
{
    QImage picture = decode(source, frame);
    if (picture.isNull())
        picture = decode(catalogue::fallbackPicture, frame);

    QImage framed = blank(frame);
    framed.fill(backdrop);
    QRect place = picture.rect();
    place.moveCenter(framed.rect().center());
    QPainter painter(&framed);
    painter.drawImage(place, picture);
    painter.end();
    return withRoundCorners(framed, radius);
}

} // namespace views
