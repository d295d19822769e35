#pragma once

#include "sync/Procedure.h"

namespace synchronisation {

struct ImageProgress
{
    std::function<void(const QString &codigo)> onRequest;
    /// With how many pictures could not be written.
    std::function<void(int unwritten)> onDone;
};

/// Fetches the pictures of the active articles that have none yet, one article a call. Nothing is told once
/// the procedure is abandoned.
void downloadImages(Procedure &procedure, const ImageProgress &progress);

} // namespace synchronisation
