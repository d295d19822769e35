#pragma once

#include "backoffice/Server.h"
#include "support/Demonstration.h"

/// The stand-in back office on a free port, with the representative set up to use it. For a member or a local
/// of a `Sandbox` test.
class StandIn : public backoffice::Server
{
public:
    explicit StandIn(backoffice::Book book = backoffice::demonstrationBook());
};
