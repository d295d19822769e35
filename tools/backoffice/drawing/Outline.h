#pragma once

#include <QPainterPath>

namespace backoffice {

/// A path written as in SVG, with the absolute commands M, L, Q, C and Z.
class Outline : public QPainterPath
{
public:
    Outline(const char *commands);
    Outline(const QPainterPath &path) : QPainterPath(path) {}
};

/// Completes the right half of a shape, drawn from the middle line back to the middle line.
Outline whole(const Outline &rightHalf);

Outline oval(double x, double y, double xRadius, double yRadius);

} // namespace backoffice
