#pragma once

#include "backoffice/Book.h"
#include "backoffice/drawing/Outline.h"

#include <QPainter>

namespace backoffice {

/// Lays the pieces of a garment over each other on a transparent square. Whatever the image's size, x runs
/// from -500 to 500 and y from 0 to 1000.
class Tailor
{
public:
    enum Material { Cloth, Solid, Rib, Lining, Trim, Leather };

    Tailor(QImage &layer, Fabric fabric, const QColor &colour);

    /// Shaded towards its edges, and casting a little shadow on the pieces under it. `grain` turns the
    /// pattern, in degrees.
    void piece(const Outline &outline, Material material = Cloth, double grain = 0);
    /// Draws on the right, and mirrored on the left.
    void bothSides(const std::function<void()> &draw);
    /// Draws turned and scaled about the centre of the square, and then moved.
    void placed(QPointF offset, double degrees, double scale, const std::function<void()> &draw);

    void seam(const Outline &line);
    void stitches(const Outline &line);
    /// A crease in the cloth, given as its shadow: a sliver between two curves.
    void fold(const Outline &sliver);
    /// A strap, a drawstring or a band of trim.
    void cord(const Outline &line, double width, Material material);
    /// A column of buttons, evenly spaced.
    void buttons(double x, double top, double bottom, int count, double radius, Material material);
    /// The maker's label inside the neck.
    void label(double y);
    /// Light from the upper left over all that has been drawn.
    void light();

private:
    QColor colourOf(Material material) const;
    /// Darkens only what has been drawn already.
    void shade(const QPainterPath &line, double width, int alpha);

    QPainter m_painter;
    QColor m_colour;
    QBrush m_cloth;
};

} // namespace backoffice
