#pragma once

#include "backoffice/Call.h"
#include "backoffice/wire/Http.h"

namespace backoffice {

/// Stricter than a real server, so that a client's slip shows: throws `BadRequest` unless the content type,
/// the action, the namespaces and every parameter are as the description says.
Call readCall(const HttpRequest &request);

/// A column's type is that of its cells; a column without any is text.
QByteArray answerEnvelope(const QString &operation, const Answer &answer);

QByteArray faultEnvelope(const QString &code, const QString &text, const QString &detail);

} // namespace backoffice
