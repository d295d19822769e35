/*
 * Fills a store with a few documents, lines, orders and account entries, and checks the lists and
 * totals that the DAOs read back from them. The fixture's constructor inserts the documents and
 * their lines before each test body; a test adds further rows through query() before it asks for
 * results that depend on them. The rows are picked so that a wrong join, filter, sort or rounding
 * shows in an expected value. Several tests lean on the same rows, so changing one shifts numbers
 * in more than one place.
 */
#include "dao/ContaCorrenteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "dao/StoreTest.h"

using namespace dao;

namespace {

// The rows go in out of date order, and the line of 'lost' names a document that does not exist.
// 'oct' has no lines, one line of 'may' has no unit, and 'may' and 'jan' share the number 7.
class History : public Sandbox
{
protected:
    History()
    {
        query("INSERT INTO Documentos (codigo, codCliente, tipo, nomeDoc, numDoc, data, valorBase) VALUES "
              "('may', 1, 'FT', 'Invoice', 7, '2024-05-31', 10.004), ('jan', 1, 'NC', 'Credit', 7, "
              "'2024-01-10', 3), "
              "('oct', 1, 'GR', 'Guide', 8, '2024-10-01', 500), ('other', 2, 'FS', 'Invoice', 9, "
              "'2024-05-01', 20)");
        query(
            "INSERT INTO DocumentosLinha (codCab, ordem, artigo, nomeArtigo, cor, unidade, quantidade, "
            "preco, valor) VALUES "
            "('may', 2, 'A', 'Shirt', 'Red', 'Pc', 1, 12, 12), ('may', 1, 'B', 'Belt', '', NULL, 4, 5, 20), "
            "('jan', 1, 'A', 'Shirt', '', 'Pc', 5, 10, 50), ('jan', 2, 'C', 'Cloth', '', 'm', 0.5, 2, 1), "
            "('lost', 1, 'D', 'Dress', '', 'Pc', 9, 1, 9)");
    }

    const Period ever{.to = QDate(2025, 1, 1)};
};

TEST_F(History, DocumentsAreListedByDateWithTheirLinesQuantityAndUnit)
{
    // Quantities are summed over a document's lines: 5 + 0.5 for 'jan', 4 + 1 for 'may', 0 for
    // 'oct'. A NULL unit beside Pc still gives Pc for 'may', while Pc and m in 'jan' leave the
    // unit empty.
    const QList<Documento> all = DocumentoDAO::getAllRegistosDocumentos("1", ever);
    EXPECT_THAT(each(all, &Documento::codigo), ElementsAre("jan", "may", "oct"));
    EXPECT_THAT(each(all, &Documento::quantidade), ElementsAre(5.5, 5, 0));
    EXPECT_THAT(each(all, &Documento::unidade), ElementsAre("", "Pc", ""));

    // Both ends of a period belong to it, so a period of one day finds that day's document.
    EXPECT_THAT(DocumentoDAO::getAllRegistosDocumentos("1", {{2024, 5, 31}, {2024, 5, 31}}),
                ElementsAre(all[1]));
    EXPECT_THAT(DocumentoDAO::getAllRegistosDocumentos("1", ever, "Guide"), ElementsAre(all[2]));
    EXPECT_THAT(DocumentoDAO::getListaFiltros("1"), ElementsAre("Invoice", "Credit", "Guide"));
    // Number 7 fits two documents of client 1, and 'may' is the one given. Number 9 exists, but
    // for client 2.
    EXPECT_EQ(DocumentoDAO::getDocumento("7", "1").value().codigo, "may");
    EXPECT_EQ(DocumentoDAO::getDocumento("9", "1"), std::nullopt);
    // Lines follow ordem rather than insertion, so B comes first, and its NULL unit reads as "Un".
    EXPECT_THAT(each(DocumentoLinhaDAO::getAllLinhasDocumento("may"), &DocumentoLinha::unidade),
                ElementsAre("Un", "Pc"));
}

TEST_F(History, SalesTotalsCountTheSalesTypesAsStored)
{
    // Totals are rounded to cents: 10.004 gives 10, and with client 2's 20 it gives 30. The GR of
    // October counts as no sale. The NC is added with its stored sign, so the year is 10.004 + 3,
    // rounded to 13.
    EXPECT_EQ(DocumentoDAO::getValorMesCliente("1", 2024, 5, Origem::Documentos), 10);
    EXPECT_EQ(DocumentoDAO::getValorMesCliente("", 2024, 5, Origem::Documentos), 30);
    EXPECT_EQ(DocumentoDAO::getValorMesCliente("", 2024, 10, Origem::Documentos), 0);
    EXPECT_EQ(DocumentoDAO::getValorAnoCliente("1", 2024, Origem::Documentos), 13);
    EXPECT_EQ(DocumentoDAO::getValorAnoCliente("1", 2023, Origem::Documentos), 0);
}

TEST_F(History, OrderTotalsCountBothFormsOfDateOnce)
{
    query("INSERT INTO Encomendas (cliente, data, valor) VALUES (1, '2024-1-5', 1), (2, '2024-01-31', 2), "
          "(2, '2024-11-1', 4), (2, '2023-1-5', 8)");
    // January takes the padded and the unpadded date, 1 + 2 = 3, and client 2's order counts
    // although client 1 is asked for. The order of 2024-11-1 must not slip into month 1 just
    // because its text begins with "2024-1".
    EXPECT_EQ(DocumentoDAO::getValorMesCliente("1", 2024, 1, Origem::Encomendas), 3);
    EXPECT_EQ(DocumentoDAO::getValorMesCliente("", 2024, 11, Origem::Encomendas), 4);
    EXPECT_EQ(DocumentoDAO::getValorAnoCliente("", 2024, Origem::Encomendas), 7);
}

// The chart reads a year in one pass; it must give what the single totals give, month by month.
TEST_F(History, AYearsTotalsReadTogetherEqualTheSingleTotals)
{
    // Odd dates are the point here: no leading zero, no day, month 13, nothing after the year.
    // Both ways of reading must take or leave each such row alike, and must agree on a NULL value
    // and on a type that is no sale.
    query("INSERT INTO Documentos (codigo, codCliente, tipo, data, valorBase) VALUES ('short', 1, 'FT', "
          "'2024-5-2', 100), ('bare', 1, 'FT', '2024-05', 200), ('dec', 2, 'ND', '2024-12-31', 0.335), "
          "('month13', 2, 'FS', '2024-13-01', 64), ('guide', 2, 'GT', '2024-03-03', 128), "
          "('first', 2, 'NC', '2024-', 256), ('unset', 2, 'FT', '2024-02-02', NULL)");
    query("INSERT INTO Encomendas (cliente, data, valor) VALUES (1, '2024-1-5', 1), (2, '2024-01-31', 2), "
          "(2, '2024-11-1', 4), (2, '2024-1', 16), (2, '2023-1-5', 8), (2, '2024-10-3', 32), "
          "(2, '2024-9-30', 64), (2, '2024.', 128)");
    for (const auto &[cliente, ano, origem] : {std::tuple{"1", 2024, Origem::Documentos},
                                               {"", 2024, Origem::Documentos},
                                               {"", 2023, Origem::Documentos},
                                               {"", 2024, Origem::Encomendas},
                                               {"", 2023, Origem::Encomendas}}) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(cliente).arg(ano).arg(int(origem)).toStdString());
        const auto valores = DocumentoDAO::getValoresAnoCliente(cliente, ano, origem);
        EXPECT_EQ(valores.ano, DocumentoDAO::getValorAnoCliente(cliente, ano, origem));
        // An assertion that ends the test, because the loop below indexes twelve months.
        ASSERT_EQ(valores.meses.size(), 12);
        for (int mes = 1; mes <= 12; ++mes)
            EXPECT_EQ(valores.meses[mes - 1], DocumentoDAO::getValorMesCliente(cliente, ano, mes, origem))
                << mes;
    }
    // Agreement alone would also hold if both readings were wrong in the same way, so one month is
    // pinned: 1 + 2, without the 16 whose date has no day.
    EXPECT_EQ(DocumentoDAO::getValoresAnoCliente("", 2024, Origem::Encomendas).meses[0], 3);

    // Several years are read side by side, each on a connection of its own.
    for (const auto &[cliente, origem] :
         {std::pair{"1", Origem::Documentos}, {"", Origem::Documentos}, {"", Origem::Encomendas}}) {
        const auto years = DocumentoDAO::getValoresAnosCliente(cliente, {2024, 2023, 2022}, origem);
        // A year without any document, such as 2022, still gets its entry.
        ASSERT_EQ(years.size(), 3);
        for (const int ano : {2024, 2023, 2022}) {
            const auto alone = DocumentoDAO::getValoresAnoCliente(cliente, ano, origem);
            EXPECT_EQ(years[ano].ano, alone.ano) << ano;
            EXPECT_EQ(years[ano].meses, alone.meses) << ano;
        }
    }
}

TEST_F(History, ProductsSoldComeAsLinesSumsOrLatestPurchases)
{
    // Writes a line as month-day, article with colour, unit, quantity x price = value; mid(5) cuts
    // the year and its dash.
    const auto sold = [&](int tipoLista, bool top10) {
        QStringList rows;
        for (const DocumentoLinha &line : DocumentoLinhaDAO::getAllLinhasCliente("1", tipoLista, ever, top10))
            rows << QString("%1 %2%3 %4 %5x%6=%7")
                        .arg(line.data.mid(5), line.artigo, line.cor, line.unidade)
                        .arg(line.quantidade)
                        .arg(line.preco)
                        .arg(line.valor);
        return rows;
    };
    // Lines come by date and then by ordem. The line of 'lost' is absent, having no document to
    // tie it to the client.
    EXPECT_THAT(sold(0, false), ElementsAre("01-10 A Pc 5x10=50", "01-10 C m 0.5x2=1", "05-31 B Un 4x5=20",
                                            "05-31 ARed Pc 1x12=12"));
    // Grouped by article, the largest quantity first: A is 5 + 1 = 6 and 50 + 12 = 62, with the
    // price and date of its latest sale. 6 x 12 is therefore not the value shown.
    EXPECT_THAT(sold(0, true), ElementsAre("05-31 A Un 6x12=62", "05-31 B Un 4x5=20", "01-10 C Un 0.5x2=1"));
    // List type 1 keeps the latest purchase of an article instead of a sum, so A shows only May's
    // line.
    EXPECT_THAT(sold(1, true), ElementsAre("05-31 A Un 1x12=12", "05-31 B Un 4x5=20", "01-10 C Un 0.5x2=1"));
    EXPECT_EQ(DocumentoLinhaDAO::getCountPrdVendidosCliente("1", 0), 4);
    EXPECT_EQ(DocumentoLinhaDAO::getCountPrdVendidosCliente("1", 1), 3);

    // The column names of a table serve as a ready supply of distinct article codes, more than the
    // list can hold. Their lines carry no quantity, so they rank behind A, B and C and fill the
    // seven places left.
    query(
        "INSERT INTO DocumentosLinha (codCab, artigo) SELECT 'oct', name FROM pragma_table_info('clientes')");
    // Articles of equal quantities follow each other by code.
    const QList<DocumentoLinha> top10 = DocumentoLinhaDAO::getAllLinhasCliente("1", 0, ever, true);
    EXPECT_THAT(each(top10, &DocumentoLinha::artigo).mid(3),
                testing::ElementsAreArray(
                    query("SELECT name FROM pragma_table_info('clientes') ORDER BY name LIMIT 7")));
    // List type 1 stops at ten even when top10 is false.
    EXPECT_EQ(sold(1, false).size(), 10);
}

TEST_F(History, DueDatesCompareAsCalendarDays)
{
    // As text, '2024-10-1' sorts before '2024-5-7', so a plain comparison of strings would give
    // other counts below.
    query("INSERT INTO ContasCorrentes (codCliente, dataven, debito, pendente, situacao) VALUES (1, "
          "'2024-5-7', 1, 1, 1), "
          "(1, '2024-10-1', 1, 2, 1), (1, '2024-6-1', 0, -4, 1), (1, '2024-6-1', 1, 8, 0), (2, '2024-6-1', "
          "1, 16, 1)");
    const auto due = [](QDate after, QDate upTo) {
        return ContaCorrenteDAO::GetCountPendentesEntreDatas("1", after, upTo);
    };

    // The first day is left out and the last is included: 7 May and 1 October count here, while
    // the next call, starting on 7 May, finds neither. The entries of 1 June stay out, one having
    // no debit and the other situacao 0. A null date leaves that end open.
    EXPECT_EQ(due({2024, 5, 6}, {2024, 10, 1}), 2);
    EXPECT_EQ(due({2024, 5, 7}, {2024, 9, 30}), 0);
    EXPECT_EQ(due({2024, 9, 1}, {}), 1);
    EXPECT_EQ(due({}, {2024, 9, 1}), 1);
    // The total takes the entries that the counts above leave out: 1 + 2 - 4 + 8 = 7.
    EXPECT_EQ(ContaCorrenteDAO::getTotalValorPendenteCli("1"), 7);
    EXPECT_EQ(ContaCorrenteDAO::getCountPendentesCliente("1"), 3);
    EXPECT_EQ(ContaCorrenteDAO::getCountPendentesCliente(""), 4);
}

} // namespace
