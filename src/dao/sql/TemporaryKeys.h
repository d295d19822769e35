#pragma once

#include "dao/sql/Sql.h"

/// Text keys made on the device are negative numbers that count upward, as the newest is then the smallest
/// text: "-9998" sorts before "-9999".
namespace dao {

/// Whole-number keys, and the numbers that the device counts on from, stay within nine digits, so that the
/// next one either way is still a whole number of a record.
constexpr int maxKey = 999'999'999;

/// `key`, which follows the largest or precedes the smallest one stored, as a whole number. Throws
/// `StoreError` when it is beyond `maxKey`: the record would take the place of one that is stored.
int countedKey(double key);

/// The smallest text in a column when it is a temporary key, else empty.
QString smallestTemporaryKey(const QString &table, const QString &column);

/// The key after `smallest`, or `first` when that is empty, passing over the keys that `taken` lists. Once
/// -1 is taken too, keys count downward from `first`.
QString nextTemporaryKey(const QString &smallest, int first, const Sql &taken);

} // namespace dao
