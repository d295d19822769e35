#pragma once

#include "sync/LogIn.h"

/// The database as one file, to and from the current service address. Neither side holds the file in memory:
/// it passes in pieces between the network and files beside the database.
namespace synchronisation {

/// How far an exchange has come, as a line to show: megabytes of the file's size. Told a few times a second
/// at most.
using Progress = std::function<void(const QString &line)>;

void sendDatabase(const Outcome &tell, const Progress &progress = {});

/// The local database stays as it is unless a sound one of this application comes.
void receiveDatabase(const Outcome &tell, const Progress &progress = {});

} // namespace synchronisation
