#pragma once

#include <QString>

namespace formats {

/// Fixed-point text of the exact value, an exact half going away from zero: 0.125 gives "0.13", while
/// 1.005, which a double holds as 1.00499..., gives "1.00". Takes 0 to 20 decimals.
QString arredondaValor(double value, int decimals);

/// The value rounded to cents, as `arredondaValor` does it.
double roundToCents(double value);

/// An amount as the screens show it: "12.50€".
QString DevolveValor(double value);

/// The shortest plain decimal that reads back as the same number: "10", "12.5".
QString shortest(double value);

/// What a typed or stored text is worth: a decimal comma is understood, and anything that is not a
/// finite number counts as 0.
double toNumber(const QString &text);

/// The number cut to a whole one; 0 when an int cannot hold it.
int toWhole(double value);

} // namespace formats
