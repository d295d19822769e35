#pragma once

#include <QDate>
#include <QString>

/// Dates are stored and compared as year-month-day text: some with a two-digit month and day, others
/// without leading zeros. An invalid date and the empty text stand for each other.
namespace formats {

/// Reads either form.
QDate convertMyDate2(const QString &text);

/// "2024-3-7" gives "2024-03-07". A text that is no date comes back as it is.
QString trataMyDate(const QString &text);

/// "2024-03-07"
QString paddedDate(QDate date);

/// "2024-3-7"
QString plainDate(QDate date);

} // namespace formats
