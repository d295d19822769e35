#pragma once

#include "dao/records/Cliente.h"
#include "formats/Table.h"

#include <functional>

#include <optional>

namespace dao {

struct ClienteFilter
{
    QString texto;
    int modo = 0;   ///< How `campoFiltro` takes part: `byValue`, `inSearch`, or not at all.
    QString zona;   ///< "", "0" and "-1" stand for every zone.
    QString filtro; ///< What `campoFiltro` must contain in the mode `byValue`; "" and "-1" for anything.
    std::optional<QString> codigo; ///< This one client only.

    static constexpr int byValue = 1;
    static constexpr int inSearch = 2;
};

/// What names a client on the device, in the tables of other records.
struct Dependentes
{
    int moradas = 0;
    int marcacoes = 0;
    int visitas = 0;
    int encomendas = 0; ///< Orders and quotes.

    bool operator==(const Dependentes &) const = default;
};

class ClienteDAO
{
public:
    /// The listed clients that match, by name, each with its four counters.
    static QList<Cliente> getAllClientes(const ClienteFilter &filter = {});
    /// The codes of the same list, many times quicker: a screen reads the clients in view by their codes.
    static QStringList getCodigosClientes(const ClienteFilter &filter = {});
    /// The distinct values of `campoFiltro` in a zone; in every zone for "0" and "-1".
    static QStringList getListaFiltros(const QString &zona);

    static std::optional<Cliente> getClienteByCodigo(const QString &codigo);
    static QString GetNomeCliente(const QString &codigo);
    static bool existeCliente(const QString &codigo);

    /// The smallest code in text order when it is a temporary one, else empty.
    static QString GetMinCodigoCliente();
    /// The temporary code for a new client, from "-9999" upward: one that nothing holds or refers to.
    static QString proximoCodigo();

    /// Updates the client of that code, all but its `situacao`, or inserts it flagged as new.
    static void create(const Cliente &cliente);
    /// The client's addresses, orders, visits and appointments stay.
    static void eliminar(const QString &codigo);
    static Dependentes getDependentes(const QString &codigo);
    /// Deletes a client made on the device together with its addresses, appointments and visit reports, which
    /// would name no client otherwise. Throws, deleting nothing, while the client has an order or a quote, is
    /// on its way to the back office, or is known to it: an order must never be left for a client that the
    /// device no longer holds, and the back office would bring the client back.
    static void eliminarNovo(const QString &codigo);

    /// The clients to upload.
    static QList<Cliente> getNovosClientes();
    /// Every stored code, listed or not.
    static QStringList getTodosCodigos();
    /// Those of the clients to upload.
    static QStringList getCodigosPorEnviar();
    /// Whether the back office does not know the code yet: it is held by a client made on the device and not
    /// yet accepted, or has the form of the device's temporary codes, held by a client or not. Nothing goes
    /// to the back office under such a code. Reads the store once, for every code it is asked about.
    static std::function<bool(const QString &codigo)> porAceitar();
    /// This table's share of `renumberClient`.
    static void UpdateCodigoCliente(const QString &previous, const QString &codigo);
    /// Leaves alone the clients that wait for their upload.
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
