/*
 * Checks that the sample store holds what its constants promise and that pictures written for it
 * reach the catalogue. One test loads the book and follows its records from one DAO to the next;
 * the other samples pixels from the files that the catalogue lists.
 */
#include "support/Demonstration.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/LookupDAO.h"
#include "dao/TaxasIVADAO.h"
#include "support/Sandbox.h"
#include "support/StandIn.h"

#include <QImage>

using namespace backoffice;
using namespace dao;
using namespace testing;

namespace {

using Demonstration = Sandbox;

TEST_F(Demonstration, TheStoreHoldsTheSampleRecordsAsPromised)
{
    loadBook();
    EXPECT_THAT(ClienteDAO::getAllClientes(), SizeIs(31));
    EXPECT_THAT(ArtigoDAO::getAllArtigos(), SizeIs(43));

    const Cliente client = ClienteDAO::getClienteByCodigo(sample::client).value();
    EXPECT_EQ(client.tabpreco, 1);
    EXPECT_EQ(CondPadDAO::GetDescontoByCodigo(client.condPag), 5);
    const Artigo shirt = ArtigoDAO::getArtigoByCodigo(sample::shirt).value();
    EXPECT_EQ(shirt.preco1, 9.99);
    EXPECT_EQ(TaxasIVADAO::GetIVAByID(shirt.tabiva), 23);
    const Artigo styleBook = ArtigoDAO::getArtigoByCodigo(sample::styleBook).value();
    EXPECT_EQ(styleBook.preco1, 12.5);
    EXPECT_EQ(TaxasIVADAO::GetIVAByID(styleBook.tabiva), 6);

    const QList<ContaCorrente> items = ContaCorrenteDAO::getAllRegistosCliente(sample::client);
    // An empty list would let the loop below pass without checking anything.
    EXPECT_THAT(items, Not(IsEmpty()));
    for (const ContaCorrente &item : items)
        EXPECT_TRUE(DocumentoDAO::getDocumento(QString::number(item.documento), sample::client));
    // ISO dates sort as text in date order, so plain string bounds are enough, and an empty date
    // would fail the lower one.
    EXPECT_THAT(ClienteDAO::getAllClientes({.texto = sample::inactiveClient}).value(0).UltMovData,
                AllOf(Gt("2020"), Lt("2024-03-12")));
}

TEST_F(Demonstration, AnArticleIsPicturedInEachOfItsColours)
{
    setUpRepresentative();
    writePictures({sample::shirt, sample::styleBook});
    EXPECT_THAT(catalogue::pictures(sample::styleBook), IsEmpty());

    const QList<QUrl> pictures = catalogue::pictures(sample::shirt);
    ASSERT_THAT(pictures, SizeIs(4));
    // The margins of 50 and 30 allow for JPEG's lossy colours: the cloth has to be bluish or
    // reddish, not of an exact shade.
    const auto cloth = [&](int index) {
        return QImage(pictures[index].toLocalFile(), "JPEG").pixelColor(330, 440);
    };
    EXPECT_GT(cloth(0).blue(), cloth(0).red() + 50);
    EXPECT_GT(cloth(2).red(), cloth(2).blue() + 30);
}

} // namespace
