/*
 * Paints a garment straight onto an image, through one painter that lives as long as the Tailor.
 * Nothing is stored, so later calls simply cover earlier ones. Shading uses SourceAtop, which
 * leaves transparent pixels transparent and keeps shadows off the background. Methods that change
 * the mode or the clip put them back, as the next call relies on plain painting.
 */
#include "backoffice/drawing/Tailor.h"

#include "backoffice/drawing/Fabrics.h"

namespace backoffice {
namespace {

constexpr double side = 1000;
const QColor shadow(0x1c, 0x16, 0x2c);

QPen pen(const QBrush &brush, double width)
{
    return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace

// The painter keeps pointing at the layer, so the image has to outlive the Tailor.
Tailor::Tailor(QImage &layer, Fabric fabric, const QColor &colour)
    : m_painter(&layer), m_colour(colour), m_cloth(weave(fabric, colour))
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Scaling first lets the shift count in units of the square: on an image 500 wide, x = 0 lands
    // on pixel 250.
    m_painter.scale(layer.width() / side, layer.height() / side);
    m_painter.translate(side / 2, 0);
}

QColor Tailor::colourOf(Material material) const
{
    switch (material) {
    case Lining:
        return mix(m_colour, shadow, 0.3);
    case Trim:
        return contrastTo(m_colour);
    case Leather:
        return {0x7a, 0x4d, 0x30};
    default:
        return m_colour;
    }
}

void Tailor::shade(const QPainterPath &line, double width, int alpha)
{
    // Ever narrower strokes add up to a soft edge. Any colour but black, this faint, rounds to a wrong hue.
    constexpr int steps = 5;
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // For width 18 and alpha 35 the strokes are 0.72, 2.88, 6.48, 11.52 and 18 wide, each with
    // alpha 7. The middle of the line gets all five, its rim just one. The division is whole, so
    // an alpha below 5 paints nothing.
    for (int step = 1; step <= steps; ++step)
        m_painter.strokePath(line,
                             pen(withAlpha(Qt::black, alpha / steps), width * step * step / (steps * steps)));
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Tailor::piece(const Outline &outline, Material material, double grain)
{
    // Comes before the fill, so it falls on the pieces below; the first piece on an empty layer
    // casts none.
    shade(outline.translated(0, 3), 18, 35);

    QBrush brush = material == Cloth ? m_cloth : material == Rib ? ribbing(m_colour) : colourOf(material);
    // Turns a copy, so the grain of one piece does not carry over to the next.
    brush.setTransform(QTransform().rotate(grain));
    m_painter.fillPath(outline, brush);

    const QRectF bounds = outline.boundingRect();
    // The clip keeps the inner shading from spilling over the edge. It is lifted before the
    // outline, half of whose width lies outside.
    m_painter.setClipPath(outline);
    shade(outline, std::min(bounds.width(), bounds.height()) / 6, 25);
    m_painter.setClipping(false);
    m_painter.strokePath(outline, pen(mix(colourOf(material), shadow, 0.3), 2));
}

void Tailor::bothSides(const std::function<void()> &draw)
{
    // The second flip undoes the first, which restores the transform. As the mirrored side is
    // painted first, the right one wins where they overlap, and draw has to bear being run twice.
    m_painter.scale(-1, 1);
    draw();
    m_painter.scale(-1, 1);
    draw();
}

void Tailor::placed(QPointF offset, double degrees, double scale, const std::function<void()> &draw)
{
    m_painter.save();
    // These steps apply to a point from the last to the first: the centre moves to the origin, is
    // scaled and turned there, and then goes back with the offset.
    m_painter.translate(offset + QPointF(0, side / 2));
    m_painter.rotate(degrees);
    m_painter.scale(scale, scale);
    m_painter.translate(0, -side / 2);
    draw();
    m_painter.restore();
}

void Tailor::seam(const Outline &line)
{
    m_painter.strokePath(line.translated(1.5, 1.5), pen(withAlpha(Qt::white, 36), 2));
    m_painter.strokePath(line, pen(withAlpha(shadow, 85), 2.2));
}

void Tailor::stitches(const Outline &line)
{
    QPen thread = pen(m_colour.lightness() < 110 ? QColor(255, 226, 170, 120) : withAlpha(shadow, 80), 1.8);
    // Dashes count in pen widths: 3.5 * 1.8 = 6.3 units of thread and as much gap, from which the
    // round caps take 1.8.
    thread.setDashPattern({3.5, 3.5});
    m_painter.strokePath(line, thread);
}

void Tailor::fold(const Outline &sliver)
{
    shade(sliver, 16, 10);
    // Has to be set again, since shade ends by going back to SourceOver.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    m_painter.fillPath(sliver.translated(-7, -2), withAlpha(Qt::white, 16));
    m_painter.fillPath(sliver, withAlpha(shadow, 26));
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Tailor::cord(const Outline &line, double width, Material material)
{
    shade(line.translated(1, 3), width + 10, 40);
    // Two units wider than the stroke on top, which leaves a dark rim of one unit on either side.
    m_painter.strokePath(line, pen(mix(colourOf(material), shadow, 0.3), width + 2));
    m_painter.strokePath(line, pen(colourOf(material), width));
}

void Tailor::buttons(double x, double top, double bottom, int count, double radius, Material material)
{
    const QColor colour = colourOf(material);
    const QColor dark = mix(colour, shadow, 0.4);
    for (int index = 0; index < count; ++index) {
        // Three buttons from 290 to 370 fall on 290, 330 and 370. The lower bound of 1 prevents a
        // division by zero for a single button, which sits at the top.
        const double y = top + (bottom - top) * index / std::max(count - 1, 1);
        m_painter.fillPath(oval(x, y + 2.5, radius + 1.5, radius + 1), withAlpha(shadow, 70));
        m_painter.fillPath(oval(x, y, radius, radius), colour);
        m_painter.strokePath(oval(x, y, radius * 0.68, radius * 0.68), pen(withAlpha(dark, 110), 1.2));
        for (const double hole : {-0.26, 0.26})
            m_painter.fillPath(oval(x + hole * radius, y, radius / 7, radius / 7), dark);
    }
}

void Tailor::label(double y)
{
    m_painter.fillRect(QRectF(-20, y, 40, 19), QColor(0xf3eee2));
    m_painter.strokePath(oval(0, y + 9.5, 4.5, 4.5), pen(QColor(0xb5553a), 2));
}

void Tailor::light()
{
    QLinearGradient light(-330, 150, 330, 850);
    // The change from white to the shadow colour happens between 0.5 and 0.51, where both are
    // fully transparent, so no edge shows. Called before the last piece, the light would miss
    // whatever follows.
    light.setStops({{0, withAlpha(Qt::white, 40)},
                    {0.5, withAlpha(Qt::white, 0)},
                    {0.51, withAlpha(shadow, 0)},
                    {1, withAlpha(shadow, 34)}});
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    m_painter.fillRect(QRectF(-side / 2, 0, side, side), light);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace backoffice
