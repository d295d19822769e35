#pragma once

#include "Classes/Traducoes.h"
#include "dao/StoreTest.h"
#include "dao/records/Enums.h"
#include "support/StandIn.h"
#include "sync/LogIn.h"
#include "sync/Synchroniser.h"

using namespace backoffice;
using namespace testing;
using formats::Table;
using formats::TableResult;
using Mode = synchronisation::Synchroniser::Mode;

inline const QStringList uploads = {"AdicionaClientes", "AdicionaMoradas", "AdicionaMarcacoes",
                                    "AdicionaEncomendas"};

/// A synchroniser, the stand-in that it talks to, and all that it has told.
class SyncTest : public Sandbox
{
protected:
    SyncTest() { reopen(); }

    /// As leaving the screen and coming back does.
    void reopen();
    /// Runs a procedure until it is no longer busy.
    void run(Mode mode);
    void waitUntilIdle();
    /// A general synchronisation without the documents; gives its report.
    QString synchronise();
    void waitUntilHeld(const QString &operation);
    /// The table codes that the back office has had acknowledged.
    QStringList acknowledged() const;
    /// Waits for what an exchange of the settings screen has to tell.
    static QString outcomeOf(const std::function<void(const synchronisation::Outcome &)> &exchange);

    /// A new client with an address, an appointment and a released order.
    static void makeRecords();
    static void makeOrder(int number, dao::StatusEncomenda status = dao::StatusEncomenda::Released);
    /// How many records wait for each of the `uploads`.
    static QList<qsizetype> waiting();
    /// How many records the back office has taken from each of the `uploads`.
    QList<qsizetype> uploaded() const;

    static int count(const QString &table) { return query("SELECT count(*) FROM " + table).first().toInt(); }

    StandIn server;
    std::optional<synchronisation::Synchroniser> sync;
    QStringList messages;
    QStringList reports;
    int questions = 0;
};

/// Matches a report with that line.
MATCHER_P2(HasLine, key, rest, "")
{
    return ("; " + arg).contains("; " + Traduz(key) + rest + "; ");
}
