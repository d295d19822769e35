#pragma once

#include "dao/records/Marcacao.h"
#include "formats/Table.h"

#include <optional>

namespace dao {

class MarcacaoDAO
{
public:
    /// Those in the state, or in either, by state and date. The client's, or everybody's for an empty code.
    static QList<Marcacao> getAllMarcacoesAbertas(std::optional<Estado> estado, const QString &cliente);
    /// Everybody's for an empty code.
    static int getCountMarcacoesAbertasCliente(const QString &cliente);
    static std::optional<Marcacao> getMarcacao(int id);
    static bool existeMarcacao(int id);

    /// 0 without appointments; as it is stored, so that one beyond any key is seen as such.
    static double GetMinIDMarcacao();
    /// The identifier for a new appointment: below every stored one, and below 0, where no download reaches.
    static int proximoID();

    /// Inserts or updates.
    static void create(const Marcacao &marcacao);
    static void EliminarMarcacao(int id);

    /// The appointments to upload.
    static QList<Marcacao> getNovasMarcacoes();
    /// This table's share of `renumberClient`.
    static void UpdateCodigoCliente(const QString &previous, const QString &codigo);
    /// Leaves alone the appointments that wait for their upload.
    static qsizetype populateDatabase(const formats::Table &rows);
    /// The types chosen on the device, by identifier, for those that are not the first type. The back office
    /// neither receives nor sends them, so a download sets every type to the first.
    static QHash<int, int> getTipos();
    static void restoreTipos(const QHash<int, int> &tipos);
};

} // namespace dao
