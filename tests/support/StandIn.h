#pragma once

#include "backoffice/Server.h"

/// Writes and loads the conf.xml of a representative who works in English, has an images folder in the
/// sandbox, and has logged in before with every right and feature.
void setUpRepresentative(const QString &serviceAddress = "http://127.0.0.1:1/nobody?wsdl");

/// The stand-in back office on a free port, with the representative set up to use it. For a member or a local
/// of a `Sandbox` test.
class StandIn : public backoffice::Server
{
public:
    explicit StandIn(backoffice::Book book = backoffice::demonstrationBook());
};
