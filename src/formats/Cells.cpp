/*
 * Turns loosely typed cells into text, numbers and days, leaving the parsing of amounts and dates
 * to the other helpers.
 */
#include "formats/Cells.h"

#include "formats/Amounts.h"
#include "formats/Dates.h"

#include <cmath>

namespace formats {

QString cellText(const QVariant &cell)
{
    // `shortest` writes plain decimals, so a numeric code of 1000000 never gets an exponent.
    const QString text = cell.typeId() == QMetaType::Double ? shortest(cell.toDouble()) : cell.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

std::optional<double> cellNumber(const QVariant &cell)
{
    bool isNumber = false;
    double number = cell.toDouble(&isNumber);
    if (!isNumber && cell.typeId() == QMetaType::QString) {
        QString text = cell.toString().trimmed().toLower();
        if (text == "true" || text == "false")
            return text == "true";
        // Only texts that fail the direct conversion get here, such as "12,5", which becomes 12.5.
        number = text.replace(',', '.').toDouble(&isNumber);
    }
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int cellWhole(const QVariant &cell)
{
    return toWhole(cellNumber(cell).value_or(0));
}

QDate cellDate(const QVariant &cell)
{
    // Text is cut before any time or offset is interpreted: "2024-03-07T23:30:00+02:00" stays 7
    // March.
    if (cell.typeId() != QMetaType::QString)
        return cell.toDate();
    return convertMyDate2(cell.toString().trimmed().section('T', 0, 0).section(' ', 0, 0));
}

} // namespace formats
