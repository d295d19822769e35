/*
 * Checks how tables received in bulk end up in the store through the DAOs' populateDatabase() and
 * replaceAll(). Small builders make the input tables, a load writes them, and query() or a DAO
 * getter reads the result. The tests cover which cell lands in which column, how cell types are
 * converted, and what happens to rows already stored, including when a load fails halfway.
 * Expected rows are written in the column order of the database table, so a change of schema has
 * to be followed here.
 */
#include "dao/ArtigoDAO.h"
#include "dao/AssuntoDAO.h"
#include "dao/CatalogoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/CorDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "dao/FamiliaDAO.h"
#include "dao/LookupDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/ProdutoVendidoDAO.h"
#include "dao/StoreTest.h"
#include "dao/TamanhoDAO.h"
#include "dao/TaxasIVADAO.h"

using namespace dao;
using formats::Table;

namespace {

using BulkLoad = Sandbox;

/// A row in which every cell holds its column's name, so that what a load stores shows where it came from.
/// Columns marked "#" hold 1, 2, 3 and so on; those marked "@" hold that day of March.
Table selfNamedRow(const QString &columns)
{
    // Names are parted by exactly one space, so a list continued on the next source line needs its
    // space inside the quotes.
    QStringList names = columns.split(' ');
    QVariantList cells;
    // One counter serves both marks and moves only on a marked column. "@Data @DataVen #ValorBase"
    // gives 1 March, 2 March and 3, so no two marked cells of a row share a number.
    int number = 0;
    for (QString &name : names) {
        if (name.startsWith('#'))
            cells << qlonglong(++number);
        else if (name.startsWith('@'))
            cells << QDate(2024, 3, ++number).startOfDay();
        else
            cells << name;
        // The mark goes only after it has been read, and the table sees the plain column name.
        name.remove('#').remove('@');
    }
    return Table(names, {cells});
}

// A table of one column holding 1 to count, as numbers even where the store keeps the code as
// text. A DAO has to cope with the other columns being absent.
Table codes(const QString &column, int count)
{
    Table rows({column});
    for (qlonglong code = 1; code <= count; ++code)
        rows.append({code});
    return rows;
}

TEST_F(BulkLoad, EveryColumnComesFromItsOwn)
{
    // Each case gives the loader, its table, the received columns and the stored row. Numbers in a
    // stored row can be traced by counting marks: in "clientes", #RegIVA is the sixth mark and is
    // stored as 6, between #TabIVA and #TabPreco. A value that no received cell explains, such as
    // the last 1 of "ContasCorrentes" or the first 0 of "Familias", is set by the load itself.
    const struct
    {
        qsizetype (*load)(const Table &);
        QString table, columns, stored;
    } cases[] = {
        {ClienteDAO::populateDatabase, "clientes",
         "Codigo Nome NomeComercial NCont Morada1 Morada2 Morada3 CP Telefones Fax Email Contacto Pais Zona "
         "campofiltro CondPag CondEntrega Banco #TabIVA #TabPreco Obs #Credito1 #Credito2 #Tipo #RegIVA "
         "#Situacao Centro tipoDesc",
         "Codigo|NCont|Morada1|Morada2|Morada3|Nome|NomeComercial|Telefones|Fax|Email|Contacto|Pais|CondPag|"
         "CondEntrega|CP|Banco|Zona|1|6|2|5|Obs|campofiltro|3|4|0|0|7|Centro|tipoDesc|NULL"},
        {MoradaDAO::populateDatabase, "Moradas",
         "Chave Codigo #Num Nome Morada1 Morada2 Morada3 CP Pais #Regiao #Tipo Centro",
         "Chave|Codigo|1|Morada1|Morada2|Morada3|Nome|CP|Pais|2|3|0|0|Centro"},
        {ArtigoDAO::populateDatabase, "Artigos",
         "Codigo Descricao Familia Epoca Cor Tam #Preco1 #Preco2 #Preco3 #Preco4 #Preco5 #Preco6 #Preco7 "
         "#Preco8 #Preco9 #Preco10 TipoArtigo Unidade OBS #TabIVA Relacionados #Novidade #Promocao #Situacao "
         "#Catalogo",
         "Codigo|Descricao|Familia|Epoca|1|2|3|4|5|6|7|8|9|10|Tam|Cor|Unidade|OBS|11|0|NULL|12|13|"
         "Relacionados|14|15|TipoArtigo"},
        {DocumentoDAO::populateDatabase, "Documentos",
         "Codigo Tipo Cliente NomeDoc NumDoc NomeCliente @Data @DataVen #ValorBase #ValorIVA #Total",
         "Codigo|Tipo|Cliente|NomeDoc|NumDoc|NomeCliente|2024-03-01|2024-03-02|3|4|5"},
        {DocumentoLinhaDAO::populateDatabase, "DocumentosLinha",
         "Codigo CodCab Artigo NomeArt #Quantidade #Preco Unidade #Ordem #Valor #Desc1 #Desc2 Cor Tam",
         "Codigo|CodCab|Artigo|Cor|Tam|NomeArt|Unidade|3|5|6|1|2|4"},
        {ContaCorrenteDAO::populateDatabase, "ContasCorrentes",
         "ID @DataMov @DataVen Descricao CodMov #Debito #Credito #Pendente Cliente NomeCli #Documento",
         "ID|2024-3-1|2024-3-2|Descricao|CodMov|3|4|5|Cliente|NomeCli|6|1"},
        {ProdutoVendidoDAO::populateDatabase, "ProdutosVendidos",
         "no ref Designacao Documento #NumDocumento @Data #Quantidade #Preco #Valor",
         "1|no|ref|Designacao|Documento|1|2024-3-2|3|4|5"},
        {MarcacaoDAO::populateDatabase, "Marcacoes",
         "#ID @Data HInicio HFim #Inicio Assunto #AssuntoID Descricao Cliente ClienteNome #Estado #Fim",
         "1|2024-03-02|HInicio|HFim|3|6|3|Descricao|Cliente|ClienteNome|Assunto|4|5|0|NULL|NULL"},
        {AssuntoDAO::populateDatabase, "Assuntos", "Codigo Descricao", "Codigo|Descricao|0"},
        {FamiliaDAO::populateDatabase, "Familias", "Codigo Pai Descricao", "0|Codigo|Pai|Descricao"},
        {CatalogoDAO::populateDatabase, "Catalogos", "#other #Id Descricao", "2|Descricao"},
        {CorDAO::populateDatabase, "Cores", "id CodTabela Cor #R #G #B", "id|CodTabela|010203|Cor"},
        {TamanhoDAO::populateDatabase, "Tamanhos", "id CodTabela Tamanho #Ordem", "id|CodTabela|Tamanho|1"},
        {TaxasIVADAO::populateDatabase, "TaxasIVA", "#taxa #codigo", "2|1"},
        {ZonaDAO::populateDatabase, "Zonas", "codigo campo", "codigo|campo"},
        {PaisDAO::populateDatabase, "paises", "Codigo Descricao #Mercado", "Codigo|1|Descricao"},
        {TipoDAO::populateDatabase, "Tipos", "Cod Descricao", "Cod|Descricao"},
        {CentroDAO::populateDatabase, "Centros", "Cod Descricao", "Cod|Descricao"},
        {CondPadDAO::populateDatabase, "CondPag", "Cod CodDesc Des #DescFac", "Cod|CodDesc|Des|1"},
        {CondEntreDAO::populateDatabase, "CondEntrega", "Cod Des", "0|Cod|Des"},
    };
    // The second load, with an empty table, must leave the row alone: an answer without rows does
    // not clear what is stored. SELECT * also catches a column missing from the expected row.
    for (const auto &[load, table, columns, stored] : cases) {
        load(selfNamedRow(columns));
        load(Table());
        EXPECT_THAT(query("SELECT * FROM " + table), ElementsAre(stored));
    }
}

TEST_F(BulkLoad, CellsOfAnyTypeTakeTheStoredForm)
{
    // The quote in the first description must arrive as text and not end the statement. Prices are
    // rounded to cents: 9.999 becomes 10, while "1.005" becomes 1, since its nearest double lies
    // just below 1.005. The code 1800000.0 has to come out in full and without an exponent.
    ArtigoDAO::populateDatabase(Table({"Codigo", "Descricao", "Preco1", "Novidade", "TabIVA", "Familia"},
                                      {{17LL, "'); DROP TABLE Artigos; --", 9.999, true, 2.0, -5LL},
                                       {1800000.0, {}, "1.005", "false", "two", true}}));
    // quote() reveals the stored type: the cell 2.0 gives 2, as an integer does, where a real
    // would give 2.0 and text '2'. The text "two" is no number and becomes NULL, and preco2, which
    // was not received, is 0.
    EXPECT_THAT(
        query("SELECT codigo, descricao, preco1, preco2, novidade, quote(tabiva), familia FROM Artigos "
              "ORDER BY 1"),
        ElementsAre("17|'); DROP TABLE Artigos; --|10|0|1|2|-5", "1800000||1|0|0|NULL|true"));

    // Each of these is another day somewhere else on earth.
    const QDateTime early(QDate(2024, 5, 7), QTime(0, 0), Qt::OffsetFromUTC, 13 * 3600);
    // The day is kept as written, without conversion: 7 May at 00:00 +13:00 is still 6 May in UTC,
    // and 7 June at 23:30 -11:00 is already 8 June. An empty cell and the unreadable "soon" both
    // give an empty text.
    DocumentoDAO::populateDatabase(
        Table({"Codigo", "Data", "DataVen"}, {{"a", early, "2024-06-07T23:30:00-11:00"}, {"b", {}, "soon"}}));
    EXPECT_THAT(query("SELECT data, dataVencimento FROM Documentos"),
                ElementsAre("2024-05-07|2024-06-07", "|"));
}

TEST_F(BulkLoad, LongAnswerIsStoredWholeOrNotAtAll)
{
    ZonaDAO::populateDatabase(codes("codigo", 1201));
    // The sum proves that no code is lost or doubled: 1201 x 1202 / 2 = 721801.
    EXPECT_THAT(query("SELECT count(*), sum(codigo) FROM Zonas"), ElementsAre("1201|721801"));

    // The refused row is the last one, so 703 good rows come before it and must be undone as well.
    failOn("INSERT", "clientes", "NEW.codigo = '704'");
    EXPECT_THROW(ClienteDAO::populateDatabase(codes("Codigo", 704)), StoreError);
    EXPECT_THAT(query("SELECT count(*) FROM clientes"), ElementsAre("0"));
}

TEST_F(BulkLoad, ReplacesStoredRowsExceptThoseWaitingForTheirUpload)
{
    // One row for each situation: 1 is new, 2 is altered, 3 is neither and will be received, 4 is
    // neither and will not be. The next two statements copy this pattern to the other tables.
    query("INSERT INTO clientes (codigo, nome, novo, alterado) VALUES (1, 'mine', 1, 0), (2, 'mine', 0, 1), "
          "(3, 'mine', 0, 0), (4, 'mine', 0, 0)");
    query("INSERT INTO Moradas (chave, nome, nova, alterada) SELECT codigo, nome, novo, alterado FROM "
          "clientes");
    query("INSERT INTO Marcacoes (id, assunto, novo, alterado) SELECT codigo, nome, novo, alterado FROM "
          "clientes");

    ClienteDAO::populateDatabase(codes("Codigo", 3));
    MoradaDAO::populateDatabase(codes("Chave", 3));
    MarcacaoDAO::populateDatabase(codes("ID", 3));

    // Only row 3 is overwritten, and its name turns empty because the received table has just the
    // code. Row 4 stays, so a load does not delete what the answer leaves out.
    for (const QString column : {"nome FROM clientes ORDER BY codigo", "nome FROM Moradas ORDER BY chave",
                                 "assunto FROM Marcacoes ORDER BY id"})
        EXPECT_THAT(query("SELECT " + column), ElementsAre("mine", "mine", "", "mine"));
    // The getters for new records return altered ones too.
    EXPECT_THAT(each(ClienteDAO::getNovosClientes(), &Cliente::codigo), ElementsAre("1", "2"));
    EXPECT_THAT(each(MoradaDAO::getNovasMoradas(), &Morada::chave), ElementsAre("1", "2"));
    EXPECT_THAT(each(MarcacaoDAO::getNovasMarcacoes(), &Marcacao::id), ElementsAre(1, 2));
}

TEST_F(BulkLoad, LocalNumbersGrowWithEveryLoadInTheOrderOfTheAnswer)
{
    // C, A and B get 0, 1 and 2. The second load gives B and A the numbers 3 and 4, while C, not
    // received again, keeps 0. The list then comes by description: x, y, z.
    CondEntreDAO::populateDatabase(Table({"Cod", "Des"}, {{"C", "z"}, {"A", "y"}, {"B", "x"}}));
    CondEntreDAO::populateDatabase(Table({"Cod", "Des"}, {{"B", "x"}, {"A", "y"}}));

    EXPECT_THAT(each(CondEntreDAO::getAllCondicoes(), &CondEntre::ID), ElementsAre("3", "4", "0"));
    EXPECT_EQ(CondEntreDAO::GetIDCond("A"), "4");
    EXPECT_EQ(CondEntreDAO::GetCodigoByID("0"), "C");
    // Number 1 was A's before the second load. A number that has been replaced leads nowhere, so
    // one kept from an earlier load must not be relied on.
    EXPECT_EQ(CondEntreDAO::GetCodigoByID("1"), "");
    EXPECT_EQ(CondEntreDAO::GetCodigoByID(""), "");
}

TEST_F(BulkLoad, CurrentAccountIsReplacedWholeOrStaysAsItWas)
{
    ContaCorrenteDAO::replaceAll(Table({"ID", "Debito"}, {{"old", 1.0}}));
    // Unlike populateDatabase(), this removes rows that are not received, here "old". The row "b"
    // arrives twice with the same content and is stored once.
    ContaCorrenteDAO::replaceAll(Table({"ID", "Debito"}, {{"b", 2.0}, {"a", 1.0}, {"b", 2.0}}));
    EXPECT_THAT(query("SELECT id FROM ContasCorrentes"), ElementsAre("a", "b"));

    // The same ID with different content is an error, and the rows from before the call survive
    // it.
    EXPECT_THROW(ContaCorrenteDAO::replaceAll(Table({"ID", "Debito"}, {{"c", 1.0}, {"c", 2.0}})), StoreError);
    EXPECT_THAT(query("SELECT id FROM ContasCorrentes"), ElementsAre("a", "b"));
}

} // namespace
