#include "formats/Texts.h"

#include <QRegularExpression>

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

QString keepFiguresWithLabels(QString text)
{
    const QString noBreakSpace(QChar(0x00A0));
    const QString wordJoiner(QChar(0x2060));
    // Blanks between a word and its colon, between a word or colon and a figure, and between a figure and the
    // word that follows it may not end a line; nor may the place between a colon and the figure right after
    // it.
    static const QRegularExpression blanks(R"((?<=\S) +(?=:|\d)|(?<=\d) +(?=\S))");
    static const QRegularExpression colonThenFigure(R"(:(?=\d))");
    text.replace(blanks, noBreakSpace);
    text.replace(colonThenFigure, ':' + wordJoiner);
    return text;
}

} // namespace formats
