#pragma once

#include "Classes/VariaveisGlobais.h"
#include "dao/EncomendaDAO.h"
#include "support/Demonstration.h"
#include "support/ScreenTest.h"
#include "support/StandIn.h"

/// Opens a new order of the sample client.
void openNewOrder(Driver &app);
/// Finds an article in the chooser's list and taps it.
void pickArticle(Driver &app, const QString &codigo);
/// Digits and "." on the keypad; ">" is its next key.
void pressKeys(Driver &app, const QString &keys);

/// The application at its home menu, with the demonstration data and every right.
struct OrderEditor : ScreenTest
{
    OrderEditor();

    void openNew() { openNewOrder(*this); }
    /// Stores order 1 in preparation: shirts Blue S 2, Blue L 1 and Pink M 4.
    void storeOrder();
    /// Changes the stored order 1.
    void change(const std::function<void(dao::Encomenda &)> &edit);
    void openStored(dao::Accao accao = dao::Accao::Editar);
    /// From the header or the lines to the article's panel.
    void openArticle(const QString &codigo);
    void keys(const QString &keys) { pressKeys(*this, keys); }

    QString panel();
    /// The shown list of lines, a row's texts joined by "|".
    QStringList rows();
    static dao::Encomenda stored() { return dao::EncomendaDAO::getEncomenda(1).value(); }
    /// "Blue S 2"
    static QStringList storedLines();

    StandIn server;
};
