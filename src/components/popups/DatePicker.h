#pragma once

#include "components/Popup.h"

#include <QDate>

namespace components {

/// A date that is stepped by day, month or year. A part that leaves its range carries into the next larger
/// one: a month on from 31 January is 3 March.
class SteppedDate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of a date picker")
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(QString month READ month NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(QString weekday READ weekday NOTIFY changed)

public:
    /// Starts from today when `date` is invalid.
    explicit SteppedDate(QDate date);

    QDate currentDate() const { return m_date; }
    int day() const { return m_date.day(); }
    QString month() const;
    int year() const { return m_date.year(); }
    QString weekday() const;

    Q_INVOKABLE void step(int days, int months, int years);

signals:
    void changed();

private:
    QDate m_date;
};

class DatePicker : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(components::SteppedDate *date READ date CONSTANT)

public:
    DatePicker(Navigator &navigator, QDate currentDate, std::function<void(QDate)> set);

    SteppedDate *date() { return &m_date; }

private:
    SteppedDate m_date;
};

/// Picks a period. Its first date may lie after its last.
class DatePickerTwo : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(components::SteppedDate *date READ date CONSTANT)
    Q_PROPERTY(components::SteppedDate *date2 READ date2 CONSTANT)

public:
    DatePickerTwo(Navigator &navigator, QDate currentDate, QDate currentDate2,
                  std::function<void(QDate, QDate)> set);

    SteppedDate *date() { return &m_date; }
    SteppedDate *date2() { return &m_date2; }

    Q_INVOKABLE void moveByWeeks(int weeks);

private:
    SteppedDate m_date;
    SteppedDate m_date2;
};

} // namespace components
