#pragma once

#include <QString>

namespace backoffice {

/// The WSDL of the service at that address: document/literal, wrapped.
QByteArray serviceDescription(const QString &endpoint);

} // namespace backoffice
