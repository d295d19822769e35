#include "formats/Amounts.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace formats {

QString arredondaValor(double value, int decimals)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    decimals = std::clamp(decimals, 0, 20);
    // to_chars rounds the exact value but sends a half to the even digit. A double lies halfway exactly
    // when it is an odd multiple of 2^-(decimals + 1); the wider type can step just past such a half.
    long double magnitude = std::abs(value);
    if (std::fmod(std::ldexp(magnitude, decimals + 1), 2) == 1)
        magnitude = std::nextafter(magnitude, std::numeric_limits<long double>::infinity());

    std::array<char, 340> digits;
    const char *end =
        std::to_chars(digits.begin(), digits.end(), magnitude, std::chars_format::fixed, decimals).ptr;
    const QLatin1StringView text(digits.data(), end);
    const bool isZero = std::ranges::all_of(text, [](char c) { return c == '0' || c == '.'; });
    return value < 0 && !isZero ? "-" + text : text;
}

double roundToCents(double value)
{
    // Most amounts are whole cents already, and need no trip through text.
    constexpr double exactBelow = 1e12;
    if (value != 0 && std::abs(value) < exactBelow && std::round(value * 100) / 100 == value)
        return value;
    return toNumber(arredondaValor(value, 2));
}

QString DevolveValor(double value)
{
    return arredondaValor(value, 2) + "€";
}

QString shortest(double value)
{
    return value == 0 ? "0" : QString::number(value, 'f', QLocale::FloatingPointShortest);
}

double toNumber(const QString &text)
{
    const double value = QString(text).replace(',', '.').toDouble();
    return std::isfinite(value) ? value : 0;
}

int toWhole(double value)
{
    return std::abs(value) <= std::numeric_limits<int>::max() ? int(value) : 0;
}

} // namespace formats
