/*
 * Chooses keys for records made on the device by combining the smallest stored key with the list
 * of taken ones.
 */
#include "dao/sql/TemporaryKeys.h"

#include "dao/StoreError.h"

#include <QSet>

#include <cmath>

namespace dao {

int countedKey(double key)
{
    // The test is negated so that NaN, which fails every comparison, throws as well.
    if (!(std::abs(key) <= maxKey))
        throw StoreError("no number is left for a new record");
    return int(key);
}

QString smallestTemporaryKey(const QString &table, const QString &column)
{
    const QString smallest = Sql(QString("SELECT min(%1) FROM %2").arg(column, table)).toText();
    return smallest.startsWith('-') ? smallest : "";
}

QString nextTemporaryKey(const QString &smallest, int first, const Sql &taken)
{
    const QStringList takenList = taken.toTexts();
    const QSet<QString> takenKeys(takenList.begin(), takenList.end());
    const auto isFree = [&](int key) { return !takenKeys.contains(QString::number(key)); };

    const int previous = smallest.toInt();
    // With "-9998" stored, the search starts at -9997; "-1" leaves nothing to try here, and
    // neither does a `first` of 0 or more.
    for (int key = previous < 0 ? previous + 1 : first; key < 0; ++key) {
        if (isFree(key))
            return QString::number(key);
    }
    int key = first - 1;
    while (!isFree(key))
        --key;
    return QString::number(key);
}

} // namespace dao
