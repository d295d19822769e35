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

std::optional<double> readTyped(const QString &text, Typed typed)
{
    QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    const bool negative = digits.front() == '-' || digits.front() == QChar(0x2212);
    if (negative)
        digits.remove(0, 1);
    static const QRegularExpression form(
        R"(^[0-9., \x{00A0}\x{2009}\x{202F}]*[0-9][0-9., \x{00A0}\x{2009}\x{202F}]*$)");
    if (!form.match(digits).hasMatch())
        return std::nullopt;

    // Which mark, if any, stands before the decimals, and which one groups the thousands.
    static const QRegularExpression blank(R"([ \x{00A0}\x{2009}\x{202F}])");
    const qsizetype points = digits.count('.');
    const qsizetype commas = digits.count(',');
    const qsizetype lastMark = std::max(digits.lastIndexOf('.'), digits.lastIndexOf(','));
    QString grouping;
    qsizetype decimalMark = -1;
    if (digits.contains(blank)) {
        if (points + commas > 1)
            return std::nullopt;
        grouping = blank.pattern();
        decimalMark = lastMark;
    } else if (points > 0 && commas > 0) {
        const QChar last = digits[lastMark];
        const QChar other = last == '.' ? ',' : '.';
        if (digits.count(last) > 1 || digits.lastIndexOf(other) > lastMark)
            return std::nullopt;
        grouping = QRegularExpression::escape(other);
        decimalMark = lastMark;
    } else if (points + commas > 1) {
        grouping = QRegularExpression::escape(digits[lastMark]);
    } else if (lastMark >= 0) {
        const bool thousands = typed == Typed::Money && digits.size() - lastMark - 1 == 3;
        if (thousands)
            grouping = QRegularExpression::escape(digits[lastMark]);
        else
            decimalMark = lastMark;
    }

    QString whole = decimalMark < 0 ? digits : digits.left(decimalMark);
    const QString decimals = decimalMark < 0 ? QString() : digits.mid(decimalMark + 1);
    if (!grouping.isEmpty() && whole.contains(QRegularExpression(grouping))) {
        // A first group of one to three digits, not led by a 0, and then groups of three.
        const QRegularExpression groups(QString("^[1-9][0-9]{0,2}(?:%1[0-9]{3})+$").arg(grouping));
        if (!groups.match(whole).hasMatch())
            return std::nullopt;
        whole.remove(QRegularExpression(grouping));
    }
    static const QRegularExpression plain("^[0-9]*$");
    if (!plain.match(whole).hasMatch() || !plain.match(decimals).hasMatch()
        || (typed == Typed::Money && decimals.size() == 3))
        return std::nullopt;

    bool isNumber = false;
    const double value = (whole + '.' + decimals).toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return negative && value != 0 ? -value : value;
}

bool isWrittenAs(const QString &text, double value)
{
    static const QRegularExpression plain(R"(^-?(?:[0-9]+\.?[0-9]*|\.[0-9]+)$)");
    const QString trimmed = text.trimmed();
    return plain.match(trimmed).hasMatch() && trimmed.toDouble() == value;
}

int toWhole(double value)
{
    return std::abs(value) <= std::numeric_limits<int>::max() ? int(value) : 0;
}

} // namespace formats
