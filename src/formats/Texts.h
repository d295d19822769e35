#pragma once

#include <QString>

namespace formats {

/// The base name of an article's picture files: its code with the first blank, and only that one, as "_".
QString DevolveCodigoImagem(QString codigo);

/// The colour that the text's leading hexadecimal digits spell; 0 when it starts with none.
quint32 convertStringToUint(const QString &text);

} // namespace formats
