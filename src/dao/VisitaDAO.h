#pragma once

#include "dao/records/Visita.h"

namespace dao {

class VisitaDAO
{
public:
    /// The visits with the text in their date or client name, newest first, each with its order's number. The
    /// client's, or everybody's for an empty code.
    static QList<Visita> getAllVisitasAbertasFechadas(const QString &texto, const QString &cliente);
    static int getCountVisitasCliente(const QString &cliente);
    /// Of every client, and of none.
    static int getCountVisitas();
    static bool existeVisita(int id);

    /// 0 without visits; as it is stored, so that one beyond any key is seen as such.
    static double GetMinIDVisita();
    /// The identifier for a new visit: below 0, and below every one that a visit or an order holds.
    static int proximoID();

    /// Inserts or updates.
    static void create(const Visita &visita);
    /// Orders started from the visit keep its identifier.
    static void EliminarVisita(int id);

    /// This table's share of `renumberClient`.
    static void UpdateCodigoCliente(const QString &previous, const QString &codigo);
};

} // namespace dao
