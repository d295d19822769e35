/*
 * Converts between date text and `QDate`, with one parser behind both reading and normalising.
 */
#include "formats/Dates.h"

#include <QList>

namespace formats {

QDate convertMyDate2(const QString &text)
{
    const auto fields = QStringView(text).split('-');
    // A part that is no number becomes 0, which `QDate` rejects in any position, so the result is
    // invalid.
    return fields.size() == 3 ? QDate(fields[0].toInt(), fields[1].toInt(), fields[2].toInt()) : QDate();
}

QString trataMyDate(const QString &text)
{
    const QDate date = convertMyDate2(text);
    return date.isValid() ? paddedDate(date) : text;
}

QString paddedDate(QDate date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : "";
}

QString plainDate(QDate date)
{
    return date.isValid() ? QString::asprintf("%d-%d-%d", date.year(), date.month(), date.day()) : "";
}

} // namespace formats
