#pragma once

#include <QString>

namespace formats {

/// The base name of an article's picture files: its code with the first blank, and only that one, as "_".
QString DevolveCodigoImagem(QString codigo);

/// The colour that the text's leading hexadecimal digits spell; 0 when it starts with none.
quint32 convertStringToUint(const QString &text);

/// The text with no place left to end a line between a figure and the word or colon before it ("Centros :2",
/// "clients 3"), so that wrapping never sets a figure apart from its label.
QString keepFiguresWithLabels(QString text);

} // namespace formats
