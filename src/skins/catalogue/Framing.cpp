#include "skins/catalogue/Framing.h"

#include "catalogue/Pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlFile>

namespace views {
namespace {

/// How many shades of an edge are carried on: enough to follow a backdrop, too few to draw streaks.
constexpr int edgeShades = 12;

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

/// Stretches each edge of the picture, which lies at `place`, out to the border of the frame.
void extendEdges(QPainter &painter, const QImage &picture, QRect place, QRect frame)
{
    const auto extend = [&](QRect edge, QRect gap) {
        if (gap.isEmpty())
            return;
        const QSize shades = edge.size().boundedTo({edgeShades, edgeShades});
        painter.drawImage(gap,
                          picture.copy(edge).scaled(shades, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    const int width = picture.width(), height = picture.height();
    extend({0, 0, 1, height}, {frame.topLeft(), QPoint(place.left() - 1, frame.bottom())});
    extend({width - 1, 0, 1, height}, {QPoint(place.right() + 1, 0), frame.bottomRight()});
    extend({0, 0, width, 1}, {frame.topLeft(), QPoint(frame.right(), place.top() - 1)});
    extend({0, height - 1, width, 1}, {QPoint(0, place.bottom() + 1), frame.bottomRight()});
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

QImage framedPicture(const QUrl &source, QSize frame, qreal radius)
{
    QImage picture = decode(source, frame);
    if (picture.isNull())
        picture = decode(catalogue::fallbackPicture, frame);

    QImage framed = blank(frame);
    QRect place = picture.rect();
    place.moveCenter(framed.rect().center());
    QPainter painter(&framed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    extendEdges(painter, picture, place, framed.rect());
    painter.drawImage(place, picture);
    painter.end();
    return withRoundCorners(framed, radius);
}

} // namespace views
