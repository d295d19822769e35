/*
 * Checks how articles are listed, searched, related and put out of season, and how families,
 * colours, sizes and rates are read. The fixture loads four articles for each test, three of which
 * are active, and tests add rows or change them by plain SQL. `listed` asks for one filter in
 * three forms that must agree, then joins the codes, so an expected string such as "CBA" gives
 * both the content and the order of a list.
 */
#include "dao/ArtigoDAO.h"
#include "dao/CorDAO.h"
#include "dao/FamiliaDAO.h"
#include "dao/StoreTest.h"
#include "dao/TamanhoDAO.h"
#include "dao/TaxasIVADAO.h"

using namespace dao;
using formats::Table;

namespace {

// D is kept out of the lists by its last column, 1. The family codes 01, 101, 0102 and 0103 share
// digits, so that a match at the start, at the end or on the whole gives different articles.
class Articles : public Sandbox
{
protected:
    Articles()
    {
        ArtigoDAO::populateDatabase(
            Table({"Codigo", "Descricao", "Familia", "Catalogo", "Novidade", "Promocao", "Epoca", "Situacao"},
                  {
                      {"A", "Shirt", "01", 1, true, true, "V24", 0},
                      {"B", "Coat", "101", 1, true, false, "I'24, late", 0},
                      {"C", "Belt", "0102", 2, false, true, "25", 0},
                      {"D", "Old shirt", "0103", 1, true, true, "", 1},
                  }));
    }

    static QString listed(const ArtigoFilter &filter = {})
    {
        const QStringList codes = ArtigoDAO::getCodigosArtigos(filter);
        EXPECT_EQ(each(ArtigoDAO::getAllArtigos(filter), &Artigo::codigo), codes);
        EXPECT_EQ(ArtigoDAO::getBlocoCodigosArtigos(filter).toList(), codes);
        return codes.join("");
    }
};

TEST_F(Articles, ListHoldsTheActiveOnesThatMatch)
{
    ArtigoDAO::UpdateImagem(true, "B");
    // The default order is by description: Belt, Coat, Shirt, hence CBA. "a shi" is found across
    // the code and the description, "A Shirt". `familia` matches the end of a family code (01 and
    // 101), `familiaPai` its start (01 and 0102). Without `modoCatalogo` the catalogue is passed
    // over, so C of catalogue 2 is in "CA"; with it the parent is, which brings in B.
    const std::pair<ArtigoFilter, QString> cases[] = {
        {{}, "CBA"},
        {{.ordemCodigo = true}, "ABC"},
        {{.texto = "a shi"}, "A"},
        {{.familia = "01"}, "BA"},
        {{.catalogo = 1, .familiaPai = "01"}, "CA"},
        {{.catalogo = 1, .familiaPai = "01", .modoCatalogo = true}, "BA"},
        {{.familiaPai = "01", .modoCatalogo = true}, "CBA"},
        {{.novidades = true}, "BA"},
        {{.novidades = true, .promocoes = true}, "A"},
        {{.comImagem = false}, "CA"},
        {{.comImagem = true}, "B"},
    };
    // The pointer difference printed on a failure is the index of the case.
    for (const auto &test : cases)
        EXPECT_EQ(listed(test.first), test.second) << &test - cases;
}

TEST_F(Articles, ListTakesAMissingDescriptionOrFamilyForAnEmptyOne)
{
    query("INSERT INTO Artigos (codigo, descricao, familia, situacao) VALUES ('E9', NULL, '01', 0), "
          "('F', 'Scarf', NULL, 0)");
    // E9 comes first because its null description sorts as an empty text, ahead of Belt. In SQL a
    // null joined to a text gives null, so without a substitute E9 could not be found even by its
    // own code.
    const std::pair<ArtigoFilter, QString> cases[] = {{{}, "E9CBFA"},
                                                      {{.ordemCodigo = true}, "ABCE9F"},
                                                      {{.texto = "E9"}, "E9"},
                                                      {{.texto = "scarf"}, "F"},
                                                      {{.familia = "01"}, "E9BA"}};
    for (const auto &test : cases)
        EXPECT_EQ(listed(test.first), test.second) << &test - cases;
}

TEST_F(Articles, BlockOfCodesGivesEachCodeBackAndFindsIt)
{
    query("INSERT INTO Artigos (codigo, descricao, situacao) VALUES ('Ç-é', 'x', 0), (12, 'y', 0), "
          "('', 'z', 0), ('Ç', 'w', 0)");
    const TextBlock block = ArtigoDAO::getBlocoCodigosArtigos({.ordemCodigo = true});
    const QStringList codes = ArtigoDAO::getCodigosArtigos({.ordemCodigo = true});
    ASSERT_EQ(block.toList(), codes);
    // Three active articles of the fixture and the four inserted here.
    ASSERT_EQ(codes.size(), 7);
    for (qsizetype index = 0; index < codes.size(); ++index) {
        EXPECT_EQ(block.at(index), codes[index]);
        EXPECT_EQ(block.indexOf(codes[index]), index) << index;
    }
    // Only a whole code is found, not the beginning of Ç-é.
    EXPECT_EQ(block.indexOf("Ç-"), -1);
    // Nine are asked for and two are left from position 5, so the length is cut to what there is.
    EXPECT_EQ(block.mid(5, 9), codes.mid(5));

    TextBlock grown = block;
    grown.append("more");
    EXPECT_EQ(grown.mid(6, 2), QStringList({codes[6], "more"}));
    EXPECT_EQ(block.toList(), codes) << "appending to a copy leaves the block as it was";
    EXPECT_TRUE(TextBlock().isEmpty());
}

TEST_F(Articles, RelatedOnesAreFoundOnceWhateverTheirStatusInTheStoresOrder)
{
    ArtigoDAO::populateDatabase(Table({"Codigo"}, {{"0"}}));
    // A and D come from the fixture and 0 was added after them, which is the order returned. D is
    // found although inactive, its repetition adds nothing, and " B" does not match B because of
    // its space.
    EXPECT_THAT(
        each(ArtigoDAO::getAllArtigosRelacionados({"0", "D", "A", "D", " B", "') OR ('1"}), &Artigo::codigo),
        ElementsAre("A", "D", "0"));
    EXPECT_THAT(ArtigoDAO::getAllArtigosRelacionados({}), IsEmpty());
}

TEST_F(Articles, SeasonsAreQuotedOrBareAndNeverSql)
{
    const std::pair<QString, QString> cases[] = {
        {"'V24'", "CB"}, {" 'I''24, late' , 25 ", "A"}, {"V24,,25,", "B"}, {"'x') OR ('1'='1", "CBA"},
        {"", "CBA"},
    };
    for (const auto &[seasons, left] : cases) {
        // Puts the statuses back before each case: the comparison gives 1 for D and 0 for the
        // others.
        query("UPDATE Artigos SET situacao = codigo = 'D'");
        ArtigoDAO::UpdateStatusArtigoEpoca(Artigo::outOfSeason, seasons);
        EXPECT_EQ(listed(), left) << seasons.toStdString();
    }
}

TEST_F(Articles, FamiliesAreListedByLevelCatalogueOrParent)
{
    FamiliaDAO::populateDatabase(Table(
        {"Codigo", "Pai", "Descricao"},
        {{"01", "", "Men"}, {"0102", "01", "Belts"}, {"0103", "01", "Archive"}, {"0201", "02", "Skirts"}}));
    const auto codes = [](const QList<Familia> &families) {
        return each(families, &Familia::Codigo).join(' ');
    };

    EXPECT_EQ(codes(FamiliaDAO::getAllFamilias(true)), "01");
    EXPECT_EQ(codes(FamiliaDAO::getFamiliasCatalogos(FamiliaDAO::any, true)), "0103 0102 0201");
    EXPECT_EQ(codes(FamiliaDAO::getFamiliasCatalogos(1, true)), "0103 01");
    // With false the number is a family's id, not a catalogue, and its children are listed. Ids
    // count from 0 in the order loaded, so 0 is "01", and 3 below is the fourth row.
    EXPECT_EQ(codes(FamiliaDAO::getFamiliasCatalogos(0, false)), "0103 0102");
    EXPECT_EQ(codes(FamiliaDAO::getFamiliasCatalogos(9, false)), "");
    EXPECT_EQ(FamiliaDAO::GetCodigoByID(3), "0201");
}

TEST_F(Articles, ColoursSizesAndRatesComeFromTheirOwnTable)
{
    CorDAO::populateDatabase(
        Table({"id", "CodTabela", "Cor"}, {{1, "T", "Red"}, {2, "T", "Blue"}, {3, "U", "Red"}}));
    EXPECT_THAT(each(CorDAO::getAllCoresArtigo("T"), &Cor::_Cor), ElementsAre("Blue", "Red"));

    TamanhoDAO::populateDatabase(
        Table({"id", "CodTabela", "Tamanho", "Ordem"},
              {{1, "T", "L", 10}, {2, "T", "S", 9}, {3, "T", "One"}, {4, "U", "M", 1}}));
    // The size without an order comes first, and 9 comes before 10, which a comparison as text
    // would reverse.
    EXPECT_THAT(each(TamanhoDAO::getAllTamanhosArtigo("T"), &Tamanho::_Tamanho),
                ElementsAre("One", "S", "L"));

    TaxasIVADAO::populateDatabase(Table({"codigo", "taxa"}, {{1, 6.5}, {2}}));
    // The fraction is dropped, 6.5 to 6. A rate left out reads as 0, while an unknown id gives no
    // value at all.
    EXPECT_EQ(TaxasIVADAO::GetIVAByID(1), 6);
    EXPECT_EQ(TaxasIVADAO::GetIVAByID(2), 0);
    EXPECT_EQ(TaxasIVADAO::GetIVAByID(3), std::nullopt);
}

} // namespace
