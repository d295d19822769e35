#pragma once

#include "services/soap/Envelope.h"

namespace soap {

/// Reads a whole answer that lies in memory straight from its bytes, several times quicker than a streaming
/// reader: without a copy, and without building a tree of its elements. It reads only the plain form that
/// answers come in: UTF-8 without a document type, comments, processing instructions, character data sections
/// or references in attributes, with names of ASCII, and whose names, attributes, entities and namespaces are
/// such that a strict reader would read the same.
///
/// False when the answer is not such a one, or when reading it failed: the strict reader then reads the
/// answer again, and so decides what is refused and in what words.
/// `service` is as `readAnswer` takes it.
bool readInPlace(QByteArrayView bytes, std::optional<Answer> &answer, const QString &service = {});

} // namespace soap
