#pragma once

// These work on the connection that has just been opened.
namespace dao {

/// Creates the schema in an empty file, or checks and upgrades the one that is there; then adds the indexes
/// that are missing.
void prepareSchema();

/// Throws unless the file is a database with at least one of this application's tables.
void checkIsOurs();

} // namespace dao
