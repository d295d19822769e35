#pragma once

#include "dao/records/Cor.h"
#include "orders/LineSet.h"

/// How the lines of an order or a document read in lists. None of it is translated.
namespace orders {

/// The first eight characters.
QString DevolveCaracteres(const QString &text);

/// "CAM 01(Everyday) - Blue - M", and with the whole name when there is no colour: "CAL 04 - Jeans - 38".
QString DevolveCabecalho(const LineKey &key, const QString &nomeArtigo);

/// "3", "0.3"
QString shownQuantity(double quantidade);

/// The back office's unit of measure where it has given one, else this one.
QString unitShown(const QString &unidade);

/// The same, and "Un" in place of none.
QString DevolveUnidade(const QString &unidade);

/// "Prc: 3.00€"
QString DevolvePreco(double preco);

/// "Blue - (3)"
QString AtribuirCorValorLable(const dao::Cor &cor);

} // namespace orders
