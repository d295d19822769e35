#pragma once

#include "components/View.h"
#include "dao/Period.h"

namespace views {

/// Limits a list to everything up to a date, at first today, or to a period. It is a member of a screen,
/// drawn by `DateFilterFields`.
class DateFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of a screen")
    Q_PROPERTY(bool entreDatas READ isPeriod NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)

public:
    /// `chosen` runs after every confirmed date or period.
    DateFilter(components::View &owner, std::function<void()> chosen);

    const dao::Period &period() const { return m_period; }
    bool isPeriod() const { return m_period.from.isValid(); }
    /// What the date field shows.
    QString text() const;
    /// The two dates of a period; empty for a single date.
    QString description() const;

    Q_INVOKABLE void showDatePicker();
    Q_INVOKABLE void showDatePicker2();

signals:
    void changed();

private:
    void choose(const dao::Period &period);

    components::View &m_owner;
    std::function<void()> m_chosen;
    QDate m_date; ///< The single date chosen last, which a period does not change.
    dao::Period m_period;
};

} // namespace views
