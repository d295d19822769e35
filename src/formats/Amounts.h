#pragma once

#include <QString>

#include <optional>

namespace formats {

/// Fixed-point text of the exact value, an exact half going away from zero: 0.125 gives "0.13", while
/// 1.005, which a double holds as 1.00499..., gives "1.00". Takes 0 to 20 decimals.
QString arredondaValor(double value, int decimals);

/// The value rounded to so many decimals, as `arredondaValor` does it.
double roundTo(double value, int decimals);
inline double roundToCents(double value)
{
    return roundTo(value, 2);
}

/// An amount as the screens show it: "12.50€".
QString DevolveValor(double value);

/// The shortest plain decimal that reads back as the same number: "10", "12.5".
QString shortest(double value);

/// What a typed or stored text is worth: a decimal comma is understood, and anything that is not a
/// finite number counts as 0.
double toNumber(const QString &text);

/// What a typed number stands for: money never has three decimals, other numbers as many as they need.
enum class Typed { Money, Number };

/// What a representative typed into an amount or quantity field, written as any of the five languages writes
/// a number: "1.234,56", "1234,56", "1,234.56", "1234.56" and "1 234,56" are the same number (a blank,
/// no-break or narrow blank groups thousands), and a leading minus sign is read. With both marks, the last
/// one is the decimal one; a mark that comes more than once groups thousands; one that comes once is decimal,
/// except in money where three digits follow it: "1.234" and "1,234" are 1234 there, for three decimals of
/// money would more likely be a misreading than meant. Nothing for a text that is not such a number, money
/// with three decimals after a grouped whole ("1.234,567") included; 0 for an empty one.
std::optional<double> readTyped(const QString &text, Typed typed);

/// Whether the text already writes the value as the application does, with "." before the decimals and no
/// grouping ("12.5", "12.50", "5."), so that showing the value beside it would tell nothing.
bool isWrittenAs(const QString &text, double value);

/// The number cut to a whole one; 0 when an int cannot hold it.
int toWhole(double value);

} // namespace formats
