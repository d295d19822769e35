/*
 * Checks that the demonstration data of the back office is consistent in itself, since the other
 * tests and the served answers build on it. Codes must lead to existing rows, documents must equal
 * the sum of their lines, and lots the stock of their colour. Small tables are read directly;
 * documents and their lines come in pages, which the fixture reads in full for the small book,
 * while the large one is only probed at its end.
 */
#include "backoffice/Book.h"
#include "backoffice/Rows.h"
#include "support/Sandbox.h"

using namespace backoffice;
using namespace testing;
using formats::Table;

namespace {

class Books : public Sandbox
{
protected:
    // Must stay ahead of documents and lines, as members are initialised in the order of
    // declaration and both are read from it.
    const Book book = demonstrationBook();
    const Table documents = book.documentos.page(0, book.documentos.size());
    const Table lines = book.documentosLinha.page(0, book.documentosLinha.size());
};

// Joining and splitting at commas also takes apart cells that list several codes, as Relacionados
// may, and leaves out empty cells. A code containing a comma would be broken up.
QSet<QString> distinct(const Table &table, const QString &column)
{
    const QStringList texts = textsOf(table, column).join(',').split(',', Qt::SkipEmptyParts);
    return {texts.begin(), texts.end()};
}

double sum(const Table &table, const QString &column)
{
    double total = 0;
    for (const auto row : table)
        total += row[column].toDouble();
    return total;
}

TEST_F(Books, EveryCodeNamesARowOfItsTable)
{
    // The tables are held by reference, so none is copied; they belong to the fixture and outlive
    // the list.
    const struct
    {
        const Table &from;
        QString column;
        const Table &to;
        QString key;
    } references[] = {
        {book.clientes, "Zona", book.zonas, "codigo"},
        {book.clientes, "Pais", book.paises, "Codigo"},
        {book.clientes, "Tipo", book.tipos, "Cod"},
        {book.clientes, "Centro", book.centros, "Cod"},
        {book.clientes, "CondPag", book.condPag, "CodDesc"},
        {book.clientes, "CondEntrega", book.condEntrega, "Cod"},
        {book.moradas, "Codigo", book.clientes, "Codigo"},
        {book.artigos, "Familia", book.familias, "Codigo"},
        {book.artigos, "Catalogo", book.catalogos, "Id"},
        {book.artigos, "Cor", book.cores, "CodTabela"},
        {book.artigos, "Tam", book.tamanhos, "CodTabela"},
        {book.artigos, "TabIVA", book.taxasIVA, "codigo"},
        {book.artigos, "Relacionados", book.artigos, "Codigo"},
        {documents, "Cliente", book.clientes, "Codigo"},
        {lines, "CodCab", documents, "Codigo"},
        {lines, "Artigo", book.artigos, "Codigo"},
        {book.pendentes, "Documento", documents, "NumDoc"},
        {book.marcacoes, "AssuntoID", book.assuntos, "Codigo"},
        {book.encomendasLinhas, "Enc", book.encomendas, "Enc"},
    };
    for (const auto &[from, column, to, key] : references) {
        // An empty column would pass the next check without proving anything, so each must hold at
        // least one code.
        EXPECT_THAT(distinct(from, column), Not(IsEmpty())) << qPrintable(column);
        EXPECT_THAT(distinct(from, column) - distinct(to, key), IsEmpty()) << qPrintable(column);
    }
}

TEST_F(Books, CellsHaveOnlyTheTypesThatAnAnswerDecodesTo)
{
    QSet<QString> types;
    for (const Table &table :
         {book.clientes, book.moradas, book.tipos, book.artigos, book.catalogos, book.taxasIVA, book.cores,
          documents, lines, book.pendentes, book.marcacoes, book.encomendas}) {
        // Only the first row of each table is looked at, which stands for the others.
        for (const QVariant &cell : cellsOf(table, table[0]))
            types << cell.typeName();
    }
    EXPECT_THAT(types, IsSubsetOf<QString>({"", "QString", "qlonglong", "double", "bool", "QDateTime"}));
}

TEST_F(Books, DocumentsSpanSixYearsUpToTodayAndAddUpToTheirLines)
{
    // The rows run from the oldest to the newest, and six calendar years include the current one:
    // in 2025 the first document is from 2020.
    EXPECT_EQ(documents[0]["Data"].toDate().year(), now.date().year() - 5);
    EXPECT_EQ(documents[documents.size() - 1]["Data"].toDate(), now.date());

    // The lines are added up once by document, so each document needs a single look-up. One
    // without lines gets 0.
    QHash<int, double> values;
    for (const auto line : lines)
        values[line["CodCab"].toInt()] += line["Valor"].toDouble();
    // ASSERT stops at the first wrong document instead of reporting thousands.
    for (const auto document : documents)
        ASSERT_NEAR(document["ValorBase"].toDouble(), values[document["Codigo"].toInt()], 0.001);
}

TEST_F(Books, LotsAddUpToTheStockOfTheirColour)
{
    const Table blue = where(stockBySize(book, sample::shirt), "Cor", "Blue");
    EXPECT_THAT(textsOf(blue, "Tamanho"), ElementsAre("S", "M", "L", "XL", "XXL"));

    const Table lots = stockByLot(book, sample::shirt, "Blue");
    EXPECT_EQ(sum(lots, "Quantidade"), sum(blue, "Quant"));
    // What is available is reckoned for the whole colour, not for the single lot: all its stock
    // less what is ordered from all its lots.
    EXPECT_EQ(lots[0]["Disponivel"].toDouble(), sum(blue, "Quant") - sum(lots, "TotalEnc"));
    EXPECT_TRUE(stockBySize(book, "unknown").isEmpty());
}

TEST_F(Books, TheLargeBookHasItsSizesAndNoKeyTwice)
{
    const Book large = largeBook();
    EXPECT_EQ(distinct(large.clientes, "Codigo").size(), 5'000);
    EXPECT_EQ(distinct(large.moradas, "Chave").size(), large.moradas.size());
    EXPECT_EQ(distinct(large.artigos, "Codigo").size(), 20'000);
    EXPECT_EQ(distinct(large.pendentes, "ID").size(), 10'000);
    EXPECT_EQ(distinct(large.encomendas, "Enc").size(), 2'000);
    // Positions start at 0 and codes at 1, so position 99,999 holds document 100000. One row in
    // the answer shows that the table ends there, without reading all of it; the 500,000 lines are
    // probed the same way and end with that document.
    EXPECT_THAT(textsOf(large.documentos.page(99'999), "Codigo"), ElementsAre("100000"));
    EXPECT_THAT(textsOf(large.documentosLinha.page(499'999), "CodCab"), ElementsAre("100000"));
}

} // namespace
