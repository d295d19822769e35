#include "orders/OrderXml.h"

#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/LookupDAO.h"
#include "support/Sandbox.h"

#include <QRegularExpression>

using formats::Table;

namespace {

class OrderXml : public Sandbox
{
protected:
    OrderXml()
    {
        dao::ClienteDAO::create({.codigo = "1001",
                                 .nome = "Lãs <&> Netas",
                                 .contribuinte = "509",
                                 .morada1 = "Rua",
                                 .morada3 = "Braga",
                                 .codPostal = "4700",
                                 .email = "a@b.pt"});
        dao::CondPadDAO::populateDatabase(Table({"Cod", "Des"}, {{"30D", "30 days"}}));
        dao::CondEntreDAO::populateDatabase(Table({"Cod", "Des"}, {{"NV", "Our van"}}));
        dao::ArtigoDAO::populateDatabase(
            Table({"Codigo", "Descricao", "Unidade"}, {{"CAM 01", "Shirt", "Un"}}));
    }

    /// "name=value" for each element that holds no other.
    static QString fields(QString xml)
    {
        xml.replace(QRegularExpression(R"(<(\w+)>(.*)</\1>|<(\w+)/>)"), R"(\1\3=\2)");
        return xml.remove(QRegularExpression("<.*>")).simplified();
    }

    const dao::Encomenda order{.nEncomenda = 7,
                               .nServidor = 70,
                               .tipo = dao::TipoDossie::Orcamento,
                               .cliente = "1001",
                               .centro = "01",
                               .encCliente = "PO-1",
                               .data = "2025-3-1",
                               .dataEntrega = "2025-4-2",
                               .cPagamento = "30D",
                               .cEntrega = "NV",
                               .observacoes = "soon",
                               .quantidade = 4.5,
                               .desconto = 5,
                               .valor = 100000,
                               .valorBruto = 0.3,
                               .valorDescComercial = 0.1,
                               .valorIva = 2.5,
                               .morNum = 2,
                               .repeticao = true};
    const dao::EncomendaLinha line{.id = 11,
                                   .nEncomenda = 7,
                                   .refArtigo = "CAM 01",
                                   .cor = "Blue",
                                   .quantidade = 3,
                                   .volume = 4,
                                   .desconto = 10,
                                   .precoSD = 2.5,
                                   .iva = 6,
                                   .tabiva = 3,
                                   .preco = 2.25,
                                   .unidade = "Box"};
};

TEST_F(OrderXml, UploadHoldsEveryElementInItsOrder)
{
    const auto xml = orders::uploadXml(order, {line});

    EXPECT_EQ(
        fields(xml.encomenda),
        "nEncomenda=7 nServidor=70 tipo=2 encCliente=1001 cliente=1001 nomecliente=Lãs &lt;&amp;&gt; Netas "
        "contribuinte=509 morada1=Rua morada2= morada3=Braga cpostal=4700 email=a@b.pt centro=01 "
        "data=2025-3-1 dataEntrega=2025-4-2 cPagamento=30D cPagamentoDes=30 days cEntrega=NV "
        "cEntregaDes=Our van observacoes=soon quantidade=4.5 iva=23 desconto=5 valorBru=0.3 valorDesc=0.1 "
        "valorCD=0.19999999999999998 valorSI=99997.5 valorIVA=2.5 valor=100000 repeticao=true morNum=2");
    EXPECT_EQ(fields(xml.linhas),
              "id=11 nEncomenda=7 refArtigo=CAM 01 descArtigo=Shirt unidade=Un cor=Blue tamanho= "
              "quantidade=3 volume=4 tabiva=3 iva=6 preco=2.5 desconto=10 valorCD=6.75 valor=7.50");
    EXPECT_TRUE(xml.encomenda.startsWith("<Encomendas>\n  <Encomenda>\n    <nEncomenda>7</nEncomenda>\n"));
    EXPECT_TRUE(xml.linhas.endsWith("</valor>\n  </EncomendaLinha>\n</EncomendaLinhas>"));
    EXPECT_EQ(orders::uploadXml(order, {}).linhas, "");
}

TEST_F(OrderXml, EmailLeavesThreeElementsOutAndKeepsAnEmptyRoot)
{
    dao::EncomendaLinha typed = line;
    typed.descricao = "Gift wrap";

    const auto xml = orders::emailXml(order, {typed});

    EXPECT_TRUE(fields(xml.encomenda).endsWith("valor=100000"));
    EXPECT_TRUE(fields(xml.linhas)
                    .contains("descArtigo=Gift wrap unidade=Box cor=Blue tamanho= quantidade=3 tabiva"));
    EXPECT_EQ(orders::emailXml(order, {}).linhas, "<EncomendaLinhas/>");
}

} // namespace
