#pragma once

#include "Classes/VariaveisGlobais.h"
#include "dao/ClienteDAO.h"
#include "support/ScreenTest.h"
#include "support/StandIn.h"

/// The client list over the demonstration book, with every right.
class Clients : public ScreenTest
{
protected:
    // Of the book's clients.
    static constexpr auto best = "1001";
    static constexpr auto inactive = "1012";

    Clients();

    static dao::Cliente stored(const QString &codigo);
    /// Makes every later change of the table fail.
    static void breakTable(const QString &table);

    /// Searches the list for the client and taps its row.
    void tapClient(const QString &key);
    /// The same, and then one of the client's actions.
    void chooseAction(const QString &key, const QString &tile);
    /// Builds the list again, from the global state as it stands.
    void reopenList();
    /// The client of the order in the editor; empty on any other screen.
    QString orderingClient();
    /// A general synchronisation from the home menu, without the documents, and back to the menu; gives the
    /// report.
    QString synchronise();
    /// Starts one from the home menu and goes back to the menu once the back office holds that call.
    void synchroniseInTheBackground(const QString &held);

    StandIn server;
};
