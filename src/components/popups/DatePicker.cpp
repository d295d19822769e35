/*
 * Steps the dates behind a one-date and a two-date picker, which pass them to the opener's
 * function on commit.
 */
#include "components/popups/DatePicker.h"

#include "Classes/Traducoes.h"
#include "platform/Device.h"

namespace components {

SteppedDate::SteppedDate(QDate date) : m_date(date.isValid() ? date : platform::today()) {}

QString SteppedDate::month() const
{
    return Traducoes::locale().standaloneMonthName(m_date.month(), QLocale::ShortFormat);
}

QString SteppedDate::weekday() const
{
    return Traducoes::locale().standaloneDayName(m_date.dayOfWeek());
}

void SteppedDate::step(int days, int months, int years)
{
    // Stepping from the 1st keeps addMonths() from cutting the day to the month's end: 31 January
    // plus a month becomes 1 February, and 30 days on is 3 March, or 2 March in a leap year.
    const QDate firstOfMonth = QDate(year(), m_date.month(), 1).addYears(years).addMonths(months);
    m_date = firstOfMonth.addDays(day() - 1 + days);
    emit changed();
}

DatePicker::DatePicker(Navigator &navigator, QDate currentDate, std::function<void(QDate)> set)
    : Popup(navigator), m_date(currentDate)
{
    // Takes the pop-up's single commit handler: another onCommit() on this picker would replace
    // it, and `set` would not run.
    onCommit([this, set] { set(m_date.currentDate()); });
}

DatePickerTwo::DatePickerTwo(Navigator &navigator, QDate currentDate, QDate currentDate2,
                             std::function<void(QDate, QDate)> set)
    : Popup(navigator), m_date(currentDate), m_date2(currentDate2)
{
    onCommit([this, set] { set(m_date.currentDate(), m_date2.currentDate()); });
}

void DatePickerTwo::moveByWeeks(int weeks)
{
    // Both ends move by the same days, so the period keeps its length.
    m_date.step(7 * weeks, 0, 0);
    m_date2.step(7 * weeks, 0, 0);
}

} // namespace components
