#pragma once

// These work on the connection that has just been opened.
namespace dao {

/// Creates the schema in an empty file, or checks and upgrades the one that is there; then adds the indexes
/// that are missing.
void prepareSchema();

/// Throws unless the file is a database with at least one of this application's tables.
void checkIsOurs();

/// Throws `ForeignFile` unless the received file, which is open, is a database of this application that can
/// be taken: one that holds every table and column of this application's schema once the upgrade that its
/// version calls for has run, which it runs, and nothing that the schema does not name: no trigger, no view,
/// no other table or index, and no column that fills or computes itself or refuses a null.
void checkReceived();

/// Makes this application's schema in the empty file that is open, and copies into it the rows of the
/// received file at `path`, once it passed `checkReceived`: each value is converted to its column's type, and
/// nothing else of that file comes along. Throws `ForeignFile` when a value does not convert, or a key is
/// missing, repeated or beyond its range.
void copyReceived(const QString &path);

} // namespace dao
