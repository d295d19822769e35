#include "formats/Amounts.h"

#include <QLocale>
#include <QRegularExpression>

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

double roundTo(double value, int decimals)
{
    // Most values have no more decimals already (whole cents, whole quantities) and need no trip through
    // text. Below 10^14 in units of the last decimal, the scaled value and the power of ten are exact, so the
    // test holds only for the double nearest to a decimal of that many places; and such a double is so much
    // nearer to it than half a unit of the last decimal that the text would round to that decimal too.
    constexpr double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    constexpr double exactBelow = 1e14;
    if (value != 0 && decimals >= 0 && decimals < std::ssize(powers)) {
        const double scale = powers[decimals];
        if (std::abs(value) * scale < exactBelow && std::round(value * scale) / scale == value)
            return value;
    }
    return toNumber(arredondaValor(value, decimals));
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

std::optional<double> readTyped(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return 0;
    static const QRegularExpression form(R"(^[0-9.,]*[0-9][0-9.,]*$)");
    if (!form.match(typed).hasMatch())
        return std::nullopt;

    const qsizetype lastMark = std::max(typed.lastIndexOf('.'), typed.lastIndexOf(','));
    const QChar last = lastMark < 0 ? QChar() : typed[lastMark];
    const QChar other = last == '.' ? ',' : '.';
    const bool bothMarks = typed.contains(other);
    const bool decimal = lastMark >= 0 && (bothMarks || typed.count(last) == 1);
    if (bothMarks && (typed.count(last) > 1 || typed.indexOf(other) > lastMark))
        return std::nullopt;

    const QString whole = decimal ? typed.left(lastMark) : typed;
    const QChar grouping = decimal ? other : last;
    QString digits;
    if (!grouping.isNull() && whole.contains(grouping)) {
        static const QRegularExpression groups(R"(^\d{1,3}(?:[.,]\d{3})+$)");
        if (!groups.match(whole).hasMatch())
            return std::nullopt;
        digits = QString(whole).remove(grouping);
    } else {
        digits = whole;
    }
    if (decimal)
        digits += '.' + typed.mid(lastMark + 1);
    bool isNumber = false;
    const double value = digits.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int toWhole(double value)
{
    return std::abs(value) <= std::numeric_limits<int>::max() ? int(value) : 0;
}

} // namespace formats
