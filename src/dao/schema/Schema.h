#pragma once

// These work on the connection that has just been opened.
namespace dao {

/// Creates the schema in an empty file, or checks and upgrades the one that is there; then adds the indexes
/// that are missing.
void prepareSchema();

/// Throws unless the file is a database with at least one of this application's tables.
void checkIsOurs();

/// Reads the file and changes nothing. Throws `ForeignFile` unless the file holds every table and column of
/// this application's schema, less those that its upgrade adds when it is of an older version, and nothing
/// that the schema does not name: no trigger, no view, no other table or index, and no column that fills or
/// computes itself.
void checkReceived();

} // namespace dao
