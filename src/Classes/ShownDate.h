#pragma once

#include "Classes/Traducoes.h"
#include "formats/Dates.h"

/// A date in figures, as the current language writes it and with the whole year. Empty for an invalid one.
inline QString shownDate(QDate date)
{
    const QLocale locale = Traducoes::locale();
    return locale.toString(
        date, locale.dateFormat(QLocale::ShortFormat).replace("yyyy", "yy").replace("yy", "yyyy"));
}

inline QString shownDate(const QString &stored)
{
    return shownDate(formats::convertMyDate2(stored));
}
