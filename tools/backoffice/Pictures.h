#pragma once

#include "backoffice/Book.h"

namespace backoffice {

inline constexpr int picturesInAnAnswer = 8;

/// Draws the article in each of its colours: one row of `Codigo` and the JPEG files `Imagem`, `Imagem2` and
/// so on, or no row for an article without a design. Needs no QGuiApplication, and runs on any thread.
formats::Table picturesOf(const Book &book, const QString &artigo, int most = picturesInAnAnswer);

} // namespace backoffice
