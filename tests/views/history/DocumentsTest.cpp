/*
 * Exercises the lists of a client's history: open items, documents, a document's lines and the
 * products sold. The fixture stores a few documents and lines around a fixed today, and the tests
 * open a list for client 7 and compare its rows in order. A date or a period decides which
 * documents count; the name filter and the top ten then work on what is left. Two tests store long
 * lists to check which rows are built and that each stands in its place.
 */
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "backoffice/Rows.h"
#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "dao/sql/Sql.h"
#include "support/Demonstration.h"
#include "support/Gallery.h"

using namespace testing;
using namespace backoffice;

namespace {

QDateTime march(int day)
{
    return serverTime({2025, 3, day});
}

/// Today is Wednesday 12 March.
struct Documents : ScreenTest
{
    Documents()
    {
        startAtHome();
        // Chosen so that each selection gives another set: a lies before today's week, b and c
        // within it up to today, d within it but after today. Document e belongs to client 8 and
        // must not turn up.
        dao::DocumentoDAO::populateDatabase(
            tableOf({"Codigo", "Cliente", "NomeDoc", "NumDoc", "Data", "DataVen", "Total"},
                    {{"a", "7", "Invoice", 151, march(3), march(31), 123.4},
                     {"b", "7", "Credit", 152, march(10), march(10), -5.0},
                     {"c", "7", "Invoice", 153, march(12), march(31), 20.0},
                     {"d", "7", "Invoice", 154, march(15), march(31), 30.0},
                     {"e", "8", "Invoice", 999, march(11), march(31), 40.0}}));
        // Document a's lines are stored against their Ordem, so Shirt has to come before Belt.
        // Their 0.1 and 0.2 add up to slightly more than 0.3 in floating point, yet the list must
        // show 0.3 m.
        dao::DocumentoLinhaDAO::populateDatabase(
            tableOf({"Codigo", "CodCab", "Ordem", "Artigo", "NomeArt", "Quantidade", "Unidade", "Preco",
                     "Desc1", "Valor", "Cor", "Tam"},
                    {{1, "a", 2, "B", "Belt", 0.2, "m", 25.0, 0.0, -5.0, "", ""},
                     {2, "a", 1, "A", "Shirt", 0.1, "m", 250.0, 50.0, 12.5, "AZ", "M"},
                     {3, "b", 1, "B", "Belt", 1.0, "Pc", 5.0, 0.0, 5.0, "", ""},
                     {4, "c", 1, "C", "Coat", 4.0, "Pc", 5.0, 0.0, 20.0, "", "M"}}));
    }

    QStringList titles()
    {
        QStringList found;
        for (int index = 0; index < rowCount("list"); ++index)
            found << rowTexts("list", index).first();
        return found;
    }

    /// The days that the period picker opens on; it is cancelled.
    QString periodOffered()
    {
        tap("butDatas");
        const QString days = text("lblDia") + "-" + text("lblDia2");
        tap("butNao");
        return days;
    }

    // Counts from the day on which the date picker opens, one tap for each day; a negative number
    // goes back.
    void moveDate(int days)
    {
        tap("txtData");
        tap(days < 0 ? "butDiaMenos" : "butDiaMais", std::abs(days));
        tap("butSim");
    }

    // Takes the period just as offered, which is 10 to 15 March as long as the date is still
    // today.
    void confirmPeriod()
    {
        tap("butDatas");
        tap("butSim");
    }

    const dao::Cliente cliente{.codigo = "7", .nome = "Ana"};
};

TEST_F(Documents, OpenItemLeadsToItsDocumentsLinesOrSaysThatThereIsNone)
{
    // A document numbered 999 does exist, but it is client 8's, so the second item must not lead
    // to it.
    dao::ContaCorrenteDAO::replaceAll(
        tableOf({"ID", "Cliente", "Descricao", "DataMov", "DataVen", "Pendente", "Documento"},
                {{1, "7", "Invoice 151", march(3), march(31), 7.7, 151},
                 {2, "7", "Credit 999", march(4), march(4), -20.0, 999}}));
    open(routes::ContasCorrente, cliente);
    EXPECT_EQ(text("title"), "Ana");
    // 7.70 less 20.00: credits count against what is due.
    EXPECT_EQ(text("lblValorTotal"), "-12.30€");
    EXPECT_THAT(rowTexts("list", 0), ElementsAre("Invoice 151", "7.70€", "3/3/2025", "Due: 3/31/2025"));

    tapRow("list", 1);
    EXPECT_EQ(message(), "This information is not available on this device.");
    back();
    tapRow("list", 0);
    EXPECT_EQ(text("title"), "151-Invoice");
    // 0.1 m at 250.00 is 25.00, and half of that 12.50. Discount, colour and size are shown only
    // where the line has them, as Belt's row shows.
    EXPECT_THAT(rowTexts("list", 0),
                UnorderedElementsAre("Shirt", "A", "0.1 m × 250.00 -50%", "12.50 € (Cor:AZ) (Tam:M)"));
    EXPECT_THAT(rowTexts("list", 1), UnorderedElementsAre("Belt", "B", "0.2 m × 25.00", "-5.00 €"));
}

TEST_F(Documents, ListGoesUpToADateOrCoversAPeriod)
{
    open(routes::ClienteListaDocumentos, cliente);
    EXPECT_EQ(text("txtData"), "3/12/2025");
    EXPECT_THAT(titles(), ElementsAre("Invoice 151", "Credit 152", "Invoice 153"));
    EXPECT_THAT(rowTexts("list", 0), IsSupersetOf({"123.40€", "0.3 m"}));

    // The period replaces the limit of today: 151 of the 3rd drops out, and 154 of the 15th comes
    // in although it lies ahead.
    confirmPeriod();
    EXPECT_EQ(text("txtData"), Traduz("trad.EntreDatas"));
    EXPECT_THAT(titles(), ElementsAre("Credit 152", "Invoice 153", "Invoice 154"));

    // The date picker opens on the date chosen last, not on the period's end.
    moveDate(-2);
    // Two days back from the 12th. Choosing a date ends the period, so 151 is listed again.
    EXPECT_EQ(text("txtData"), "3/10/2025");
    EXPECT_THAT(titles(), ElementsAre("Invoice 151", "Credit 152"));
}

// A row built for room that the screen's header takes a moment later would be built for nothing.
TEST_F(Documents, ListBuildsOnlyTheRowsThatItsRoomHolds)
{
    QList<QVariantList> rows;
    for (int number = 1; number <= 40; ++number)
        rows.append({QString::number(number), "7", "Invoice", number, march(1), march(31), 1.0});
    dao::DocumentoDAO::populateDatabase(
        tableOf({"Codigo", "Cliente", "NomeDoc", "NumDoc", "Data", "DataVen", "Total"}, rows));

    open(routes::ClienteListaDocumentos, cliente);
    QQuickItem *list = control("list");
    // The children of the list's content item are the rows really created, not those that the
    // model could supply.
    const QList<QQuickItem *> built = list->property("contentItem").value<QQuickItem *>()->childItems();
    // Needed because Each() also holds for an empty list, so the next check would pass with no
    // rows at all.
    ASSERT_THAT(built, SizeIs(Gt(3)));
    EXPECT_THAT(built, Each(Property(&QQuickItem::y, Lt(list->height()))));
}

TEST_F(Documents, PeriodPickerOffersTheDatesWorkingWeekOrThePeriodInForce)
{
    open(routes::ClienteListaDocumentos, cliente);
    // The week offered runs from Monday to Saturday around the date in force, here the 12th.
    EXPECT_EQ(periodOffered(), "10-15");
    moveDate(4);
    EXPECT_EQ(periodOffered(), "10-15") << "A Sunday belongs to the week before";
    // One day on from Sunday the 16th is Monday the 17th, where the next week begins.
    moveDate(1);
    EXPECT_EQ(periodOffered(), "17-22");

    tap("butDatas");
    // Takes the end from the 22nd to the 16th, a day before the start. Such a period is kept as
    // chosen and lists nothing; its ends aren't swapped.
    tap("butDiaMenos2", 6);
    tap("butSim");
    EXPECT_EQ(periodOffered(), "17-16");
    EXPECT_THAT(titles(), IsEmpty());
}

TEST_F(Documents, NameFilterKeepsThePeriodAndOutlastsIt)
{
    open(routes::ClienteListaDocumentos, cliente);
    confirmPeriod();
    // Opening the date picker and cancelling it must leave the period in force, so 151 stays out
    // below.
    tap("txtData");
    tap("butNao");
    choose("cboFiltrFam", "Invoice");
    EXPECT_THAT(titles(), ElementsAre("Invoice 153", "Invoice 154"));

    tapRow("list", 1);
    EXPECT_EQ(text("title"), "154-Invoice");
    back();
    EXPECT_EQ(text("cboFiltrFam"), "Invoice");
    // Coming back from a document keeps the filter but not the period: the list again runs up to
    // today, with 151 and without 154.
    EXPECT_THAT(titles(), ElementsAre("Invoice 151", "Invoice 153"));
    choose("cboFiltrFam", "Todos");
    EXPECT_THAT(titles(), SizeIs(3));
}

TEST_F(Documents, TopTenKeepsThePeriodAndIsRemembered)
{
    open(routes::ClientesListaProdVendidos, cliente);
    // One row for each line sold, by document date and then Ordem: a's Shirt and Belt, b's Belt,
    // c's Coat.
    EXPECT_THAT(titles(), ElementsAre("Shirt", "Belt", "Belt", "Coat"));
    EXPECT_THAT(rowTexts("list", 0), IsSupersetOf({"12.50", "0.1 m", "3/3/2025"}));
    confirmPeriod();
    EXPECT_THAT(titles(), ElementsAre("Belt", "Coat"));
    tap("chkTop10");
    // The top ten adds up each product and puts the largest quantity first: 4 of Coat, then 1 of
    // Belt within the period.
    EXPECT_THAT(titles(), ElementsAre("Coat", "Belt"));
    EXPECT_THAT(rowTexts("list", 0), Contains("4 Un"));

    back();
    open(routes::ClientesListaProdVendidos, cliente);
    EXPECT_TRUE(control("chkTop10")->property("ticked").toBool());
    // The tick outlasts the screen, the period doesn't. Belt now has 1.2 and Shirt 0.1; by value
    // Shirt would come before Belt.
    EXPECT_THAT(titles(), ElementsAre("Coat", "Belt", "Shirt"));
}

// A long list is read in batches as it scrolls: each row must still be the one of its place.
TEST_F(Documents, LongListsShowEveryRowInItsPlace)
{
    QList<QVariantList> rows;
    QStringList names;
    QStringList ofA; // The earlier document's come first.
    QStringList ofC;
    for (int ordem = 1; ordem <= 130; ++ordem) {
        names << QString("Line %1").arg(ordem, 3, 10, QChar('0'));
        (ordem % 2 ? ofA : ofC) << names.last();
        rows.append(
            {100 + ordem, ordem % 2 ? "a" : "c", ordem, "X", names.last(), 1.0, "Pc", 1.0, 0.0, 1.0, "", ""});
    }
    // Leaves just the 130 lines below, so that places can be counted.
    dao::Sql("DELETE FROM DocumentosLinha").run();
    dao::DocumentoLinhaDAO::populateDatabase(
        tableOf({"Codigo", "CodCab", "Ordem", "Artigo", "NomeArt", "Quantidade", "Unidade", "Preco", "Desc1",
                 "Valor", "Cor", "Tam"},
                rows));
    const QStringList expected = ofA + ofC;

    open(routes::ClientesListaProdVendidos, cliente);
    EXPECT_EQ(rowTexts("list", 120).first(), expected[120]);
    EXPECT_EQ(titles(), expected);
    tap("chkTop10");
    EXPECT_THAT(titles(), ElementsAreArray(names.first(10)));

    // Two documents a day, which keep the order they were stored in.
    QList<QVariantList> documents;
    QStringList guides;
    for (int number = 1; number <= 120; ++number) {
        guides << QString("Guide %1").arg(number);
        // Whole-number division gives 2 and 3 the same day. The last guide falls on 2 March,
        // before today, so none is left out by the date.
        documents.append({QString("g%1").arg(number), "7", "Guide", number,
                          serverTime({2025, 1, 1}).addDays(number / 2), march(31), 1.0});
    }
    dao::DocumentoDAO::populateDatabase(
        tableOf({"Codigo", "Cliente", "NomeDoc", "NumDoc", "Data", "DataVen", "Total"}, documents));
    open(routes::ClienteListaDocumentos, cliente);
    choose("cboFiltrFam", "Guide");
    EXPECT_EQ(rowTexts("list", 110).first(), guides[110]);
    EXPECT_EQ(titles(), guides);
}

TEST_F(Documents, BackOfficeSetsTheProductListsKindAndUnit)
{
    // With 1 the list opens on the totals without a tap on chkTop10, and the unit set here
    // replaces those of the lines.
    varGlobal().TipoListaProd = 1;
    varGlobal().UnidadeMedida = "Kg";
    open(routes::ClientesListaProdVendidos, cliente);
    EXPECT_THAT(titles(), ElementsAre("Coat", "Belt", "Shirt"));
    EXPECT_THAT(rowTexts("list", 1), Contains("1 Kg"));
}

TEST_F(Documents, TouchesLeadFromAClientToAnOpenItemToItsDocumentsLines)
{
    loadBook();
    const Book book = demonstrationBook();
    // The expected texts come from the demonstration data itself, so they follow it when it
    // changes. An open item's ID is also the CodCab of its document's lines.
    const formats::Table items = where(book.pendentes, "Cliente", sample::client);
    const auto item = items[0];
    const formats::Table lines =
        where(book.documentosLinha.page(0, book.documentosLinha.size()), "CodCab", item["ID"].toString());

    tap("entradaClientes");
    type("key", item["NomeCli"].toString());
    tapRow("list", 0);
    tap("imgPendentes");
    tapRow("list", item["Descricao"].toString());
    EXPECT_EQ(text("title"), item["Documento"].toString() + "-Invoice");
    EXPECT_EQ(titles(), textsOf(lines, "NomeArt"));

    back();
    EXPECT_EQ(screen(), "ContasCorrente");
}

} // namespace

TEST_P(Gallery, Documents)
{
    startAtHome();
    loadBook();
    const dao::Cliente cliente = dao::ClienteDAO::getClienteByCodigo(sample::client).value();
    // Lengthens every description, so that the check for cut texts below has something to catch.
    dao::Sql("UPDATE ContasCorrentes SET descricaomov = 'Fatura simplificada n.º ' || documento").run();
    open(routes::ContasCorrente, cliente);
    look("ContasCorrente");
    EXPECT_THAT(cutTexts(), IsEmpty());
    open(routes::ClienteListaDocumentos, cliente);
    look("ClienteListaDocumentos");
    tapRow("list", 1);
    look("DocumentoLinhas");
    open(routes::ClientesListaProdVendidos, cliente);
    look("ClientesListaProdVendidos");
    tap("butDatas");
    tap("butAnoMenos");
    tap("butSim");
    tap("chkTop10");
    look("ClientesListaProdVendidos-top10");
}
