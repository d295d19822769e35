#pragma once

#include "sync/LogIn.h"

/// The database as one file, to and from the current service address.
namespace synchronisation {

void sendDatabase(const Outcome &tell);

/// The local database stays as it is unless a sound one comes.
void receiveDatabase(const Outcome &tell);

} // namespace synchronisation
