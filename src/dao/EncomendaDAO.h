#pragma once

#include "dao/records/Encomenda.h"
#include "dao/records/EncomendaLinha.h"

#include <optional>

namespace dao {

/// Orders and quotes. Lists come by number.
class EncomendaDAO
{
public:
    /// The numbers of those of a kind whose client is stored and has the text in its name.
    static QStringList getNumerosEncomendas(const QString &texto, TipoDossie tipo);
    /// Those of these numbers.
    static QList<Encomenda> getEncomendas(const QStringList &numeros);
    static QList<Encomenda> getAllEncomendasByCli(const QString &cliente, TipoDossie tipo);
    static int getCountEncomendasCliente(const QString &cliente);
    static int getCountOrcamentosCliente(const QString &cliente);

    /// Nothing when the order's client is not stored, either.
    static std::optional<Encomenda> getEncomenda(int nEncomenda);
    /// Whether or not its client is stored.
    static std::optional<Encomenda> getEncomendaByNumero(int nEncomenda);
    static bool existeEncomenda(int nEncomenda);
    static int proximoNumero();

    /// Inserts or updates the header and leaves the lines alone. An update keeps the stored `tipo`, and the
    /// stored `encCliente` when the record's is unset.
    static void create(const Encomenda &encomenda);
    /// The same, and replaces the order's lines with these.
    static void create(const Encomenda &encomenda, const QList<EncomendaLinha> &linhas);
    static void ApagarLinhasEncomenda(int nEncomenda);
    /// Deletes the header with its lines.
    static void EliminaEncomenda(int nEncomenda);
    static void AlteraStatusEncomenda(int nEncomenda, StatusEncomenda status);

    /// The orders and quotes to upload: released and not yet sent.
    static QList<Encomenda> getNovasEncomendas();
    /// Orders and quotes that the back office has not had, released or not.
    static int getCountPorEnviar();
    static void UpdateNumServidor(int nEncomenda, int nServidor);
    /// Whether an order other than that one has the back office's number.
    static bool existeNumServidor(int nServidor, int besides);
    /// This table's share of `renumberClient`.
    static void UpdateCodigoCliente(const QString &previous, const QString &codigo);
    /// This table's share of `renumberAddresses`.
    static void UpdateNumMorada(const QString &cliente, int numero, int previous);
};

} // namespace dao
