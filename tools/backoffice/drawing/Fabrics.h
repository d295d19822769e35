#pragma once

#include "backoffice/Book.h"

#include <QBrush>

namespace backoffice {

/// `share` of the way from one colour to the other.
QColor mix(const QColor &from, const QColor &to, double share);

/// The colour of the print or trim that goes with a cloth: cream on a dark one, navy on a pale one.
QColor contrastTo(const QColor &colour);

QColor withAlpha(QColor colour, int alpha);

QBrush weave(Fabric fabric, const QColor &colour);

/// The ribbing of cuffs and hems.
QBrush ribbing(const QColor &colour);

} // namespace backoffice
