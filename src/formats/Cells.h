#pragma once

#include <QDate>
#include <QVariant>

#include <optional>

/// Back offices differ in the types they give their columns: a code may come as a number, and a flag as a
/// Boolean, a number or a text. These read a `Table`'s cell whatever its type.
namespace formats {

/// Empty, but not unset, for a null.
QString cellText(const QVariant &cell);

/// A flag is worth 1 or 0. Nothing for a null and for what is no finite number.
std::optional<double> cellNumber(const QVariant &cell);

/// The number cut to a whole one; 0 for what is no number.
int cellWhole(const QVariant &cell);

/// The calendar day as it was written, whatever the device's time zone. Invalid for what is no date.
QDate cellDate(const QVariant &cell);

} // namespace formats
