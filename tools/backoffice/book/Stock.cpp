/*
 * Makes up stock figures for an article with Dice: first a row per colour and size, then lots
 * derived from those rows. stockByLot runs stockBySize afresh and keeps one colour of the result.
 * Neither function holds state between calls.
 */
#include "backoffice/Book.h"
#include "backoffice/Rows.h"
#include "backoffice/book/Dice.h"

namespace backoffice {
namespace {

using formats::Table;

constexpr int piecesPerBox = 12;

// Falls back to a single name, so that the nested loops in stockBySize yield a row even for an
// article without known sizes or colours.
QStringList namesOr(const QString &none, const Table &table, const QVariant &code, const QString &nameColumn)
{
    const QStringList names = textsOf(where(table, "CodTabela", code.toString()), nameColumn);
    return names.isEmpty() ? QStringList{none} : names;
}

} // namespace

Table stockBySize(const Book &book, const QString &artigo)
{
    Table stock({"Cor", "Tamanho", "Quant"});
    Dice dice(artigo);
    for (const auto article : where(book.artigos, "Codigo", artigo)) {
        const QStringList sizes = namesOr("", book.tamanhos, article["Tam"], "Tamanho");
        for (const QString &colour : namesOr("-", book.cores, article["Cor"], "Cor")) {
            for (const QString &size : sizes)
                append(stock, {colour, size, dice.oneIn(9) ? 0.0 : dice.between(3, 96)});
        }
    }
    return stock;
}

Table stockByLot(const Book &book, const QString &artigo, const QString &cor)
{
    QList<QVariantList> lots;
    double stock = 0, ordered = 0;
    Dice dice(artigo + cor);
    for (const auto row : where(stockBySize(book, artigo), "Cor", cor)) {
        const int pieces = row["Quant"].toInt();
        if (pieces == 0)
            continue;
        const double reserved = dice.between(0, pieces / 3);
        // Boxes are rounded up: 12 pieces give 23 / 12 = 1, and 13 give 24 / 12 = 2.
        lots.append({"L" + QString::number(dice.between(1000, 9999)), row["Tamanho"], row["Quant"],
                     (pieces + piecesPerBox - 1) / piecesPerBox, reserved});
        stock += pieces;
        ordered += reserved;
    }
    // The totals are complete only after the last lot, so a second pass adds the same three to
    // every row.
    for (QVariantList &lot : lots)
        lot += {stock, ordered, stock - ordered};
    return tableOf({"NLote", "Tam", "Quantidade", "NVol", "TotalEnc", "Stock", "TotalPendente", "Disponivel"},
                   lots);
}

} // namespace backoffice
