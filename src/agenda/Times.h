#pragma once

#include <QList>
#include <QString>

/// Times of day are minutes from midnight or "hh:mm" texts, and durations are minutes.
namespace agenda {

/// 545 gives "09:05". Past midnight the clock starts again.
QString clockText(int minutes);

/// How long a visit lasted. An end before the start lies on the next day.
int minutesBetween(const QString &hinicio, const QString &hfim);

/// The length of a visit: "0h45", "1h30", "1d1h00".
QString elapsedText(int minutes);

// What an appointment can be given.
QList<int> startTimes();
QList<int> durations();

/// The length of an appointment: "15 m", "1 h", "1 h 30 m".
QString durationText(int minutes);

} // namespace agenda
