#pragma once

#include "dao/records/Lookup.h"
#include "dao/records/Morada.h"
#include "formats/Table.h"

#include <optional>

namespace dao {

class MoradaDAO
{
public:
    /// The client's addresses by number; everybody's for an empty code.
    static QList<Morada> getAllMoradas(const QString &cliente);
    /// The same for a chooser: `ID` is the number and `Descricao` reads "2 - High Street".
    static QList<Lookup> getAllMoradasCbo(const QString &cliente);
    static int getCountMoradasCliente(const QString &cliente);

    static std::optional<Morada> getMorada(const QString &chave);
    static QString GetClienteMorada(const QString &chave);
    static int GetNumeroMorada(const QString &chave);

    /// The client's highest address number, 0 without addresses; as it is stored, so that one beyond any key
    /// is seen as such.
    static double MaxNumber(const QString &cliente);
    /// The number for a new address: the first above `MaxNumber` whose key is free.
    static int proximoNumero(const QString &cliente);
    /// The key for a new address. A stored address keeps the key it has.
    static QString chave(int numero, const QString &cliente);

    /// With `Accao::Alterar` updates the address of that key, all but its client and number; else inserts.
    static void create(const Morada &morada);

    /// The addresses to upload.
    static QList<Morada> getNovasMoradas();
    /// The keys of every client's addresses.
    static QStringList getTodasChaves();
    /// This table's share of `renumberClient`. The keys stay as they are.
    static void UpdateCodigoCliente(const QString &previous, const QString &codigo);
    /// This table's share of `renumberAddresses`.
    static void UpdateChaveNumero(const QString &previous, const QString &chave, int numero);
    /// Leaves alone the addresses that wait for their upload.
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
