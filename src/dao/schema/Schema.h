#pragma once

// These work on the connection that has just been opened.
namespace dao {

/// Creates the schema in an empty file, or checks and upgrades the one that is there; then adds the indexes
/// that are missing.
void prepareSchema();

/// Throws `ForeignFile` unless the file is a database with at least one of this application's tables.
void checkIsOurs();

/// Throws `ForeignFile` unless the received file, which is open, is a database of this application that can
/// be taken: one that holds every table and column of this application's schema once the upgrade that its
/// version calls for has run, which it runs, and nothing that the schema does not name: no trigger, no view,
/// no other table or index, and no column that fills or computes itself or refuses a null.
void checkReceived();

/// Replaces the rows of the store that is open with those of the received file at `path`, once it passed
/// `checkReceived`, in one transaction: each value is converted to its column's type, and nothing else of
/// that file comes along. Throws `ForeignFile` when a value does not convert, or a key is missing, repeated
/// or beyond its range, and leaves the old rows.
void copyReceived(const QString &path);

} // namespace dao
