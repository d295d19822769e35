#pragma once

#include "backoffice/Book.h"

/// The data that benchmarks work on. Both stores lie in temporary directories.
namespace bench {

/// Made at its first use.
const backoffice::Book &largeBook();

/// Points the application's storage at the store that holds the large book. It is filled at its first use and
/// shared by all benchmarks, so one that writes to it should leave it about as it was.
void useLargeStore();

/// Points the application's storage at a store that has just been created.
void useEmptyStore();

/// The client with the most documents.
QString busiestClient();

} // namespace bench
