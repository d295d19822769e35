#pragma once

#include "services/soap/Envelope.h"

namespace soap {

/// Reads a whole answer that lies in memory with pugixml, which parses it in place, several times quicker
/// than a streaming reader. pugixml checks less of a document than the standard asks, so it serves only
/// answers that pass checks of their own: plain UTF-8 without a document type, comments, processing
/// instructions or character data sections, and whose names, attributes, entities and namespaces are
/// such that a strict reader would read the same. `bytes` is parsed in place and left changed.
///
/// False when the answer is not such a one, or when reading it failed: the strict reader then reads the
/// answer again, and so decides what is refused and in what words.
bool readInPlace(QByteArray &bytes, std::optional<Answer> &answer);

} // namespace soap
