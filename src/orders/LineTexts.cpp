/*
 * Builds the texts that show an order line, a colour, a price or a unit in a list. Units alone
 * look beyond their arguments: a global setting overrides the one given.
 */
#include "orders/LineTexts.h"

#include "Classes/VariaveisGlobais.h"
#include "formats/Amounts.h"

namespace orders {

QString DevolveCaracteres(const QString &text)
{
    constexpr int shortName = 8;
    return text.left(shortName);
}

QString DevolveCabecalho(const LineKey &key, const QString &nomeArtigo)
{
    // A free-text line named Transport, with neither colour nor size, reads "Livre - Transport".
    QString heading = isFreeText(key.refArtigo) ? "Livre" : key.refArtigo;
    if (isNone(key.cor))
        heading += " - " + nomeArtigo;
    else
        heading += '(' + DevolveCaracteres(nomeArtigo) + ") - " + key.cor;
    return isNone(key.tamanho) ? heading : heading + " - " + key.tamanho;
}

QString shownQuantity(double quantidade)
{
    // Rounding first lets 0.1 + 0.2 read as "0.3".
    return formats::shortest(roundQuantity(quantidade));
}

QString unitShown(const QString &unidade)
{
    return varGlobal().UnidadeMedida().isEmpty() ? unidade : varGlobal().UnidadeMedida();
}

QString DevolveUnidade(const QString &unidade)
{
    const QString shown = unitShown(unidade);
    return shown.isEmpty() ? "Un" : shown;
}

QString DevolvePreco(double preco)
{
    return "Prc: " + formats::DevolveValor(preco);
}

QString AtribuirCorValorLable(const dao::Cor &cor)
{
    return cor._Cor + " - (" + formats::shortest(cor.quantidade) + ')';
}

} // namespace orders
