#include "faults/FaultTest.h"

#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/Renumbering.h"
#include "dao/UnderWay.h"
#include "dao/VisitaDAO.h"
#include "orders/Draft.h"

using namespace dao;

namespace {

/// The representative leaves the screen and opens an editor before the answer to an upload comes.
class LateAnswer : public FaultTest
{
protected:
    void leaveDuring(const QString &operation, Mode mode = Mode::General)
    {
        server.once(operation, Hold{});
        sync->start(mode);
        waitUntilHeld(operation);
        reopen();
    }

    void letItCome()
    {
        server.release();
        settle();
    }
};

TEST_F(LateAnswer, WhatIsSavedForAClientRenumberedMeanwhileFollowsIt)
{
    leaveDuring("AdicionaClientes");
    letItCome();

    EXPECT_EQ(orders::Draft({.cliente = "-9999", .Accao = Accao::Inserir}).cliente().codigo, "90001");
    makeOrder(3);
    MoradaDAO::create({.chave = "8-9999", .numero = 8, .cliente = "-9999", .nova = true});
    MarcacaoDAO::create({.id = -2, .cliente = "-9999", .novo = true});
    VisitaDAO::create({.id = -1, .cliente = "-9999"});
    for (const QString table : {"Encomendas", "Moradas", "Marcacoes", "Visitas"})
        EXPECT_EQ(count(table + " WHERE cliente = '-9999'"), 0) << table.toStdString();

    // The next new client takes the code, and its orders are its own even once it is deleted.
    ClienteDAO::create({.codigo = ClienteDAO::proximoCodigo()});
    ClienteDAO::eliminar("-9999");
    makeOrder(4);
    EXPECT_THAT(query("SELECT cliente FROM Encomendas WHERE nEncomenda > 2 ORDER BY nEncomenda"),
                ElementsAre("90001", "-9999"));
}

TEST_F(LateAnswer, RecordAcceptedMeanwhileGoesAsAChangeAndNotAsANewOne)
{
    const Marcacao marcacao = MarcacaoDAO::getMarcacao(-1).value();
    leaveDuring("AdicionaMarcacoes");
    letItCome();
    MarcacaoDAO::create(marcacao);

    // The back office may well leave an address the key that it has.
    Morada morada{.chave = "290001", .numero = 2, .cliente = "90001", .nova = true};
    MoradaDAO::create(morada);
    leaveDuring("AdicionaMoradas");
    letItCome();
    morada.Accao = Accao::Alterar;
    MoradaDAO::create(morada);

    synchronise();
    const Office &office = server.office;
    ASSERT_EQ(uploaded(), (QList<qsizetype>{1, 3, 2, 2}));
    EXPECT_EQ(office.appointments.last()["novo"], "false");
    EXPECT_EQ(office.addresses.last()["nova"], "false");
}

TEST_F(LateAnswer, RecordRenumberedMeanwhileTakesAnEditorsSaveAsAChange)
{
    Cliente cliente = ClienteDAO::getClienteByCodigo("-9999").value();
    Morada morada = MoradaDAO::getMorada("7-9999").value();
    synchronise();
    ASSERT_EQ(currentClientCode(cliente.codigo), "90001");
    ASSERT_EQ(currentAddressKey(morada.chave), "190001");

    cliente.codigo = currentClientCode(cliente.codigo);
    cliente.nome = "Typed before the answer";
    ClienteDAO::create(cliente);
    morada.chave = currentAddressKey(morada.chave);
    morada.nome = "Typed before the answer";
    morada.Accao = Accao::Alterar;
    MoradaDAO::create(morada);
    EXPECT_THAT(query("SELECT nome, novo, alterado FROM clientes WHERE codigo = '90001'"),
                ElementsAre("Typed before the answer|0|1"));
    EXPECT_THAT(query("SELECT nome, nova, alterada FROM Moradas WHERE chave = '190001'"),
                ElementsAre("Typed before the answer|0|1"));

    synchronise();
    const Office &office = server.office;
    ASSERT_EQ(uploaded(), (QList<qsizetype>{2, 2, 1, 2}));
    EXPECT_EQ(office.clients.last()["novo"], "false");
    EXPECT_EQ(office.clients.last()["nome"], "Typed before the answer");
    EXPECT_EQ(office.addresses.last()["nova"], "false");
    EXPECT_EQ(office.addresses.last()["chave"], "190001");
}

TEST_F(LateAnswer, RecordOnItsWayIsNeitherChangedNorDeletedAndAfterItsAnswerIsTheBackOfficesOwn)
{
    // Without an order, so that it could be deleted.
    ClienteDAO::create({.codigo = "-9998", .nome = "Alone"});
    leaveDuring("AdicionaClientes");
    EXPECT_TRUE(isBeingSent(Uploading::Cliente, "-9998"));
    EXPECT_THROW(ClienteDAO::eliminarNovo("-9998"), StoreError);
    letItCome();
    EXPECT_FALSE(isBeingSent(Uploading::Cliente, "-9998"));
    EXPECT_THROW(ClienteDAO::eliminarNovo(currentClientCode("-9998")), StoreError);

    leaveDuring("AdicionaMoradas");
    EXPECT_TRUE(isBeingSent(Uploading::Morada, "7-9999"));
    letItCome();
    EXPECT_FALSE(isBeingSent(Uploading::Morada, "7-9999"));

    leaveDuring("AdicionaMarcacoes");
    EXPECT_TRUE(isBeingSent(Uploading::Marcacao, "-1"));
    letItCome();
    EXPECT_FALSE(isBeingSent(Uploading::Marcacao, "-1"));
    EXPECT_FALSE(MarcacaoDAO::getMarcacao(-1)->novo);

    synchronise();
    EXPECT_THAT(query("SELECT nome FROM clientes WHERE codigo = '90002'"), ElementsAre("Alone"));
}

TEST_F(LateAnswer, OrderAcceptedMeanwhileIsNotSavedAsUnsent)
{
    leaveDuring("AdicionaEncomendas");
    orders::Draft draft(EncomendaDAO::getEncomendaByNumero(1).value());
    letItCome();

    EXPECT_THROW(draft.save(), StoreError);
    expectRecovery();
}

TEST_F(LateAnswer, OrderBeingSentTakesNoChangeUntilItsAnswerIsIn)
{
    const Encomenda sent = EncomendaDAO::getEncomendaByNumero(1).value();
    leaveDuring("AdicionaEncomendas");
    orders::Draft draft(sent);
    EXPECT_TRUE(draft.isBeingSent());
    draft.edit().observacoes = "typed while it was on its way";
    EXPECT_THROW(draft.save(), StoreError);
    EXPECT_THROW(draft.setStatus(StatusEncomenda::InPreparation), StoreError);
    EXPECT_THROW(draft.remove(), StoreError);
    EXPECT_EQ(EncomendaDAO::getEncomendaByNumero(1)->observacoes, sent.observacoes);
    EXPECT_TRUE(draft.hasChanges());

    letItCome();
    EXPECT_FALSE(draft.isBeingSent());
    EXPECT_TRUE(EncomendaDAO::getEncomendaByNumero(1)->sincronizada);
    ASSERT_EQ(server.office.orders.size(), 1);
    EXPECT_EQ(server.office.orders[0].header["observacoes"], sent.observacoes);

    // The procedure was left, so the second order waits. After a fault, it is the device's own again, and the
    // change can be saved.
    const Encomenda refused = EncomendaDAO::getEncomendaByNumero(2).value();
    server.once("AdicionaEncomendas", Fault{});
    server.once("AdicionaEncomendas", Hold{});
    sync->start(Mode::General);
    waitUntilHeld("AdicionaEncomendas");
    orders::Draft faulted(refused);
    EXPECT_TRUE(faulted.isBeingSent());
    letItCome();
    EXPECT_FALSE(faulted.isBeingSent());
    faulted.edit().observacoes = "saved once the fault was in";
    faulted.save();
    EXPECT_EQ(EncomendaDAO::getEncomendaByNumero(2)->observacoes, "saved once the fault was in");
}

TEST_F(LateAnswer, NewOrderDoesNotReplaceOneReceivedMeanwhile)
{
    leaveDuring("SincronizadoEncomendas", Mode::Orders);
    orders::Draft draft({.cliente = "-9999", .Accao = Accao::Inserir});
    letItCome();

    draft.save();
    draft.save();
    EXPECT_THAT(query("SELECT nEncomenda, sincronizada FROM Encomendas WHERE nEncomenda > 2 ORDER BY 1"),
                ElementsAre("3|1", "4|0"));
}

} // namespace
