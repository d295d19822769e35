#include "formats/Texts.h"

namespace formats {

QString DevolveCodigoImagem(QString codigo)
{
    if (const auto blank = codigo.indexOf(' '); blank >= 0)
        codigo[blank] = '_';
    return codigo;
}

quint32 convertStringToUint(const QString &text)
{
    quint32 value = 0;
    for (const QChar character : text) {
        const auto digit = QStringView(u"0123456789abcdef").indexOf(character.toLower());
        if (digit < 0)
            break;
        value = value * 16 + quint32(digit);
    }
    return value;
}

} // namespace formats
