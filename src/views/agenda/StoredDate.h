#pragma once

#include "Classes/ShownDate.h"
#include "components/popups/DatePicker.h"

namespace views {

/// A stored date after its day of the week.
inline QString dateText(const QString &data)
{
    return Traducoes::locale().toString(formats::convertMyDate2(data), "ddd, ") + shownDate(data);
}

/// Opens the date picker on a stored date that the view holds, and writes the choice back.
inline void pickDate(components::View &view, QString &data)
{
    view.open<components::DatePicker>(formats::convertMyDate2(data), [&view, &data](QDate date) {
        data = formats::paddedDate(date);
        emit view.changed();
    });
}

} // namespace views
