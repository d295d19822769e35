/*
 * Turns a colour and a Fabric into a brush, for patterned cloth by painting one small tile that
 * the brush repeats. weave chooses the pattern and takes the print's colour from contrastTo; the
 * larger patterns have functions of their own. A motif that crosses the edge of its tile has to be
 * continued at the opposite edge, or the seams show.
 */
#include "backoffice/drawing/Fabrics.h"

#include "backoffice/drawing/Outline.h"

#include <QPainter>

namespace backoffice {
namespace {

const QColor ink(0x14, 0x12, 0x24);

/// A brush that repeats what is painted on a ground of that colour.
QBrush tile(int width, int height, const QColor &ground, const std::function<void(QPainter &)> &paint)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // Closed before the image becomes a brush: copying a QImage that is still being painted on
    // duplicates its pixels instead of sharing them.
    painter.end();
    return image;
}

QBrush checks(const QColor &colour)
{
    return tile(84, 84, colour, [&](QPainter &painter) {
        // The bands are translucent, so their crossings come out stronger: alpha 62 covers 24% of
        // the ground once and 43% twice.
        const auto bothWays = [&](int at, int width, const QColor &thread) {
            painter.fillRect(at, 0, width, 84, thread);
            painter.fillRect(0, at, 84, width, thread);
        };
        bothWays(0, 34, withAlpha(ink, colour.lightness() > 150 ? 30 : 62));
        bothWays(16, 2, withAlpha(QColor(0xf0c060), 110));
        bothWays(57, 4, withAlpha(Qt::white, 95));
    });
}

void flower(QPainter &painter, QPointF centre, double size, const QColor &petals, const QColor &leaves)
{
    painter.save();
    painter.translate(centre);
    painter.scale(size, size);
    // Derives the turn from the position, so flowers differ without chance: x = 32 gives 160
    // degrees, x = 96 gives 480, which is 120.
    painter.rotate(centre.x() * 5);
    painter.fillPath(Outline("M8 8 Q24 6 26 22 Q10 24 8 8 M-10 4 Q-24 2 -26 14 Q-14 18 -10 4"), leaves);
    for (int petal = 0; petal < 5; ++petal) {
        painter.rotate(72);
        painter.fillPath(oval(0, -8.5, 5.2, 7), petals);
    }
    painter.fillPath(oval(0, 0, 3.8, 3.8), QColor(0xf0b53f));
    painter.restore();
}

QBrush flowers(const QColor &colour)
{
    return tile(132, 132, colour, [&](QPainter &painter) {
        const QColor white(0xfdf9f0);
        // White petals would vanish on a very pale cloth, so it gets coloured ones.
        const QColor petals = colour.lightness() > 225 ? QColor(0xe58a80) : white;
        const QColor leaves =
            mix(colour, colour.lightness() > 140 ? QColor(0x2f5f4a) : QColor(0xb8dcb0), 0.6);
        flower(painter, {32, 32}, 1, petals, leaves);
        flower(painter, {96, 98}, 1, petals, leaves);
        flower(painter, {101, 36}, 0.62, QColor(0xf8cdc4), leaves);
        flower(painter, {30, 100}, 0.62, QColor(0xf8cdc4), leaves);
        for (const QPointF seed : {QPointF(66, 66), QPointF(70, 8), QPointF(6, 70), QPointF(60, 122)})
            painter.fillPath(oval(seed.x(), seed.y(), 2.5, 2.5), petals);
    });
}

QBrush cables(const QColor &colour)
{
    return tile(76, 44, colour, [&](QPainter &painter) {
        painter.fillRect(0, 0, 46, 44, withAlpha(ink, 26));
        for (const int x : {54, 65})
            painter.fillRect(x, 0, 3, 44, withAlpha(ink, 24));
        // A twist runs from y = -8 to 44 and its round caps reach further. The copies one tile
        // above and below supply what the edges cut off.
        for (const int y : {-44, 0, 44}) {
            const QPainterPath twist = Outline("M33 -8 C33 16 13 20 13 44").translated(0, y);
            painter.strokePath(twist, QPen(mix(colour, ink, 0.2), 21, Qt::SolidLine, Qt::RoundCap));
            painter.strokePath(twist, QPen(mix(colour, Qt::white, 0.1), 17, Qt::SolidLine, Qt::RoundCap));
        }
    });
}

} // namespace

QColor mix(const QColor &from, const QColor &to, double share)
{
    // Works per channel: 100 towards 28 with a share of 0.3 gives 78.4, rounded to 78. Alpha is
    // not carried over, so the result is opaque.
    const auto between = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {between(from.red(), to.red()), between(from.green(), to.green()),
            between(from.blue(), to.blue())};
}

QColor contrastTo(const QColor &colour)
{
    // Lightness is the mean of the largest and smallest channel, so pure yellow, at 127, counts as
    // dark here.
    return colour.lightness() > 212 ? QColor(0x33476f) : QColor(0xfaf5ea);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QBrush weave(Fabric fabric, const QColor &colour)
{
    const QColor print = contrastTo(colour);
    switch (fabric) {
    // Plain leaves the switch for the solid brush at the end.
    case Fabric::Plain:
        break;
    case Fabric::Stripes:
        return tile(8, 48, colour, [&](QPainter &painter) { painter.fillRect(0, 0, 8, 19, print); });
    case Fabric::Pinstripes:
        return tile(15, 8, colour, [&](QPainter &painter) {
            painter.fillRect(0, 0, 3, 8, withAlpha(print, colour.lightness() < 90 ? 45 : 170));
        });
    case Fabric::Checks:
        return checks(colour);
    case Fabric::Dots:
        return tile(52, 52, colour, [&](QPainter &painter) {
            // The dots lie half a tile apart both ways, 13 and 39 in 52, which staggers the rows.
            painter.fillPath(oval(13, 13, 6.5, 6.5), print);
            painter.fillPath(oval(39, 39, 6.5, 6.5), print);
        });
    case Fabric::Flowers:
        return flowers(colour);
    case Fabric::Twill:
        return tile(8, 8, colour, [&](QPainter &painter) {
            // The lines follow x + y = 4 and x + y = 12. Being 8 apart, the size of the tile, they
            // join into unbroken diagonals.
            painter.strokePath(Outline("M-4 8 L8 -4 M0 12 L12 0"), QPen(withAlpha(Qt::white, 20), 2));
        });
    case Fabric::Knit:
        return cables(colour);
    }
    return colour;
}

QBrush ribbing(const QColor &colour)
{
    return tile(11, 8, mix(colour, ink, 0.04),
                [](QPainter &painter) { painter.fillRect(0, 0, 4, 8, withAlpha(ink, 34)); });
}

} // namespace backoffice
