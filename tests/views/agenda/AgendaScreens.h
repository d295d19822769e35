/*
 * Opens the home menu over the demonstration book and gives the agenda's tests their common steps,
 * each a fixed run of taps that needs the screen with its first button to be showing.
 */
#pragma once

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/ClienteDAO.h"
#include "dao/sql/Sql.h"
#include "support/Demonstration.h"
#include "support/Gallery.h"
#include "support/StandIn.h"

/// The home menu over the demonstration book, whose first appointments in progress are today's and
/// tomorrow's.
struct AgendaScreens : ScreenTest
{
    AgendaScreens()
    {
        loadBook();
        startAtHome();
    }

    void chooseClient(const QString &search)
    {
        tap("butClientes");
        type("key", search);
        tapRow("list", 0);
    }

    void chooseNoClient()
    {
        tap("butClientes");
        tap("butNenhum");
    }

    void moveDate(int days)
    {
        tap("txtData");
        // The sign picks the button and the size the number of taps: -2 taps butDiaMenos twice.
        tap(days > 0 ? "butDiaMais" : "butDiaMenos", std::abs(days));
        tap("butSim");
    }

    void option(const QString &name)
    {
        tap("myCB");
        tap(name);
    }

    void expectMessage(const char *key)
    {
        EXPECT_EQ(message(), Traduz(key));
        back();
    }

    /// The message of a save that `refuseWrites` stopped.
    void expectRefusedWrite()
    {
        EXPECT_EQ(message(), Traduz("trad.ErroGravar") + '\n' + Traduz("trad.ArmazenamentoSoLeitura"));
        back();
    }

    // SQLite refuses writes on the connection until this is turned off again, so each test must
    // undo it before a save can work.
    static void refuseWrites(bool refuse) { dao::Sql(QString("PRAGMA query_only = %1").arg(refuse)).run(); }

    StandIn server;
};
