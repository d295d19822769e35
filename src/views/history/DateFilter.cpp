/*
 * Keeps the chosen date or period and tells its owner when it changes. Both pickers end in
 * choose(), and a period without a valid start stands for a single date, which is what isPeriod()
 * tests.
 */
#include "views/history/DateFilter.h"

#include "Classes/ShownDate.h"
#include "components/popups/DatePicker.h"
#include "platform/Device.h"

namespace views {
namespace {

/// Monday to Saturday; for a Sunday, those just past.
dao::Period workingWeekOf(QDate date)
{
    // Qt counts Monday as 1 and Sunday as 7. A Wednesday, 3, gives 2 days back and 3 on; a Sunday
    // gives 6 back and 1 back.
    return {date.addDays(Qt::Monday - date.dayOfWeek()), date.addDays(Qt::Saturday - date.dayOfWeek())};
}

} // namespace

DateFilter::DateFilter(components::View &owner, std::function<void()> chosen)
    : QObject(&owner),
      m_owner(owner),
      m_chosen(std::move(chosen)),
      m_date(platform::today()),
      m_period{.to = m_date}
{
}

QString DateFilter::text() const
{
    return isPeriod() ? Traduz("trad.EntreDatas") : shownDate(m_date);
}

QString DateFilter::description() const
{
    return isPeriod() ? shownDate(m_period.from) + " – " + shownDate(m_period.to) : "";
}

void DateFilter::showDatePicker()
{
    m_owner.open<components::DatePicker>(m_date, [this](QDate date) {
        m_date = date;
        choose({.to = date});
    });
}

void DateFilter::showDatePicker2()
{
    const dao::Period offered = isPeriod() ? m_period : workingWeekOf(m_date);
    m_owner.open<components::DatePickerTwo>(offered.from, offered.to, [this](QDate from, QDate to) {
        choose({from, to});
    });
}

void DateFilter::choose(const dao::Period &period)
{
    // The period is stored first, because both the bindings and the callback read it back.
    m_period = period;
    emit changed();
    m_chosen();
}

} // namespace views
