/*
 * Converts between minutes and texts. Times of day go through withinDay and wrap at midnight,
 * while durations may exceed a day.
 */
#include "agenda/Times.h"

#include <QStringList>

namespace agenda {
namespace {

constexpr int quarter = 15;
constexpr int hour = 60;
constexpr int day = 24 * hour;

int withinDay(int minutes)
{
    // The remainder keeps the sign of a negative number, hence the added day: -30 gives 1410, and
    // 1500 gives 60.
    return (minutes % day + day) % day;
}

int minutesOf(const QString &time)
{
    // A part that is missing or not a number counts as 0, so an empty text means midnight.
    return time.section(':', 0, 0).toInt() * hour + time.section(':', 1, 1).toInt();
}

} // namespace

QString clockText(int minutes)
{
    return QString::asprintf("%02d:%02d", withinDay(minutes) / hour, withinDay(minutes) % hour);
}

int minutesBetween(const QString &hinicio, const QString &hfim)
{
    // From "23:30" to "00:15" is 15 - 1410 = -1395, which wraps to 45. Equal times give 0, not a
    // whole day.
    return withinDay(minutesOf(hfim) - minutesOf(hinicio));
}

QString elapsedText(int minutes)
{
    // A database received from the back office may hold a negative duration.
    minutes = std::max(0, minutes);
    const QString days = minutes >= day ? QString::number(minutes / day) + 'd' : "";
    return days + QString::asprintf("%dh%02d", minutes % day / hour, minutes % hour);
}

QList<int> startTimes()
{
    QList<int> times;
    for (int time = 0; time < day; time += quarter)
        times << time;
    return times;
}

QList<int> durations()
{
    return {15, 30, 45, 60, 75, 90, 105, 120, 150, 180, 210, 240, 300, 360, 420, 480};
}

QString durationText(int minutes)
{
    // Zero minutes add no part and give an empty text.
    QStringList parts;
    if (minutes >= hour)
        parts << QString("%1 h").arg(minutes / hour);
    if (minutes % hour != 0)
        parts << QString("%1 m").arg(minutes % hour);
    return parts.join(' ');
}

} // namespace agenda
