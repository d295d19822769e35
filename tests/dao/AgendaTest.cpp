/*
 * Stores visits, appointments and subjects and checks how they are ordered, searched and numbered.
 * Identifiers made on the device are negative, and a proposed one depends on what other tables
 * still refer to, so several tests create orders or appointments first.
 */
#include "dao/AssuntoDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/StoreTest.h"
#include "dao/VisitaDAO.h"

using namespace dao;

namespace {

using Agenda = Sandbox;

TEST_F(Agenda, VisitsComeNewestFirstWithTheirFirstOrder)
{
    VisitaDAO::create({.id = -1, .data = "2024-05-02", .cliente = "1", .clienteNome = "Alfa"});
    VisitaDAO::create({.id = -2, .data = "2024-01-09"});
    VisitaDAO::create({.id = -3, .data = "2024-11-30", .cliente = "2", .clienteNome = "Beta"});
    // A received file may leave the client's name out.
    query("INSERT INTO Visitas (id, data, cliente) VALUES (-4, '2023-06-06', '3')");
    // The order with the higher number is created first, so the expected 4 shows that the lowest
    // number counts and not the earliest entry.
    EncomendaDAO::create({.nEncomenda = 9, .idVisita = -1});
    EncomendaDAO::create({.nEncomenda = 4, .idVisita = -1});
    const auto found = [](const QString &texto, const QString &cliente) {
        return each(VisitaDAO::getAllVisitasAbertasFechadas(texto, cliente), &Visita::id);
    };

    EXPECT_THAT(found("", ""), ElementsAre(-3, -1, -2, -4));
    // The search covers the date and the name joined by a space and ignores case: "02 alf" spans
    // the end of 2024-05-02 and the start of Alfa.
    EXPECT_THAT(found("02 alf", ""), ElementsAre(-1));
    EXPECT_THAT(found("2024", "2"), ElementsAre(-3));
    // In SQL, joining text with NULL gives NULL, so a visit without a client name would be lost to
    // the search if that were not handled.
    EXPECT_THAT(found("06-06", ""), ElementsAre(-4));
    EXPECT_THAT(each(VisitaDAO::getAllVisitasAbertasFechadas("", ""), &Visita::IDEncomenda),
                ElementsAre(0, 4, 0, 0));
}

TEST_F(Agenda, AppointmentsComeByStateAndDate)
{
    MarcacaoDAO::create({.id = 1, .data = "2024-01-01", .cliente = "1"});
    MarcacaoDAO::create({.id = 2, .data = "2024-03-01", .cliente = "1"});
    MarcacaoDAO::create({.id = 3, .data = "2024-02-01", .cliente = "2"});
    const Marcacao concluded{.id = 1,
                             .data = "2024-01-01",
                             .duracao = 90,
                             .cliente = "1",
                             .estado = Estado::Concluded,
                             .alterado = true};
    // Creating an appointment under an existing identifier replaces it. Client 1 is therefore left
    // with one open appointment, and the concluded one moves behind the open ones although states
    // are mixed in the list.
    MarcacaoDAO::create(concluded);

    EXPECT_THAT(each(MarcacaoDAO::getAllMarcacoesAbertas({}, ""), &Marcacao::id), ElementsAre(3, 2, 1));
    EXPECT_THAT(MarcacaoDAO::getAllMarcacoesAbertas(Estado::Concluded, "1"), ElementsAre(concluded));
    EXPECT_EQ(MarcacaoDAO::getCountMarcacoesAbertasCliente("1"), 1);
    EXPECT_EQ(MarcacaoDAO::getCountMarcacoesAbertasCliente(""), 2);
}

TEST_F(Agenda, NewIdentifiersAreNegativeAndHeldByNothing)
{
    MarcacaoDAO::create({.id = 5});
    EXPECT_EQ(MarcacaoDAO::proximoID(), -1);
    MarcacaoDAO::create({.id = -1});
    EXPECT_EQ(MarcacaoDAO::proximoID(), -2);

    EXPECT_EQ(VisitaDAO::proximoID(), -1);
    VisitaDAO::create({.id = -1});
    EncomendaDAO::create({.nEncomenda = 1, .idVisita = -1});
    // The visit is gone but its order still refers to -1, so reusing that number would attach the
    // order to a new visit.
    VisitaDAO::EliminarVisita(-1);
    EXPECT_EQ(VisitaDAO::proximoID(), -2);
}

TEST_F(Agenda, SubjectsNeverRunOutOfIdentifiers)
{
    EXPECT_EQ(AssuntoDAO::proximoID(), "-99");
    // An appointment already uses -98, so that number is passed over. Counting up from -99 to -1
    // then gives 98 subjects, and the remaining three continue downwards from -100.
    MarcacaoDAO::create({.id = -1, .assuntoID = -98});
    for (int i = 0; i < 101; ++i)
        AssuntoDAO::create({.ID = AssuntoDAO::proximoID(), .Descricao = QString::number(i)});

    const QStringList ids = each(AssuntoDAO::getAllAssuntos(), &Assunto::ID);
    EXPECT_THAT(ids.first(2), ElementsAre("-99", "-97"));
    EXPECT_THAT(ids.mid(97), ElementsAre("-1", "-100", "-101", "-102"));
}

TEST_F(Agenda, SubjectIsAddedOnlyWithANewDescription)
{
    AssuntoDAO::create({"-99", "Lunch"});
    // The same description is ignored even under a new identifier, whereas "lunch" differs in case
    // and is accepted.
    AssuntoDAO::create({"-98", "Lunch"});
    AssuntoDAO::create({"-97", "lunch"});
    AssuntoDAO::alteraDescricao("-97", "Tea");
    EXPECT_THAT(query("SELECT * FROM Assuntos"), ElementsAre("-99|Lunch|1", "-97|Tea|1"));
}

} // namespace
