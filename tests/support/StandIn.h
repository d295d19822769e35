#pragma once

#include "backoffice/Server.h"
#include "support/Demonstration.h"

#include <future>
#include <memory>

/// The stand-in back office on a free port, with the representative set up to use it. For a member or a local
/// of a `Sandbox` test.
class StandIn : public backoffice::Server
{
public:
    explicit StandIn(backoffice::Book book = backoffice::demonstrationBook());
};

/// Lets the worker read the answer to the operation's call, which `server` holds back until then, and holds
/// the worker once it has: what the window's thread makes of that answer has been made, and what it gave the
/// worker to do waits until the promise given is kept.
[[nodiscard]] std::shared_ptr<std::promise<void>> holdAfterReading(backoffice::Server &server,
                                                                   const QString &operation);
