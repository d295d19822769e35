/*
 * Builds painter paths from command strings, by mirroring, or from an ellipse. Each segment needs
 * its own letter, since the parser reads one before every set of points.
 */
#include "backoffice/drawing/Outline.h"

#include <QTextStream>
#include <QTransform>

namespace backoffice {

Outline::Outline(const char *commands)
{
    QTextStream text{QByteArray(commands)};
    const auto point = [&text] {
        double x = 0, y = 0;
        text >> x >> y;
        return QPointF(x, y);
    };
    for (char command = 0; !text.atEnd();) {
        text >> Qt::ws >> command;
        if (command == 'Z') {
            closeSubpath();
            continue;
        }
        const QPointF first = point();
        if (command == 'M') {
            moveTo(first);
        } else if (command == 'L') {
            lineTo(first);
        } else if (command == 'Q') {
            quadTo(first, point());
        } else {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is unspecified and the points must come in sequence.
            const QPointF second = point();
            cubicTo(first, second, point());
        }
    }
}

Outline whole(const Outline &rightHalf)
{
    QPainterPath shape = rightHalf;
    // Reversed, the mirrored half starts where the right half ends, so the outline runs on around
    // the shape.
    shape.connectPath(QTransform::fromScale(-1, 1).map(rightHalf).toReversed());
    shape.closeSubpath();
    return shape;
}

Outline oval(double x, double y, double xRadius, double yRadius)
{
    QPainterPath shape;
    shape.addEllipse({x, y}, xRadius, yRadius);
    return shape;
}

} // namespace backoffice
