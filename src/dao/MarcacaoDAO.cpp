#include "dao/MarcacaoDAO.h"

#include "dao/Renumbering.h"
#include "dao/schema/Tables.h"
#include "dao/sql/TemporaryKeys.h"

namespace dao {
namespace {

Sql matching(std::optional<Estado> estado, const QString &cliente)
{
    return (estado ? Sql("estado = ?", *estado) : Sql("TRUE"))
           + Sql("AND cliente = ?", cliente).onlyIf(!cliente.isEmpty());
}

} // namespace

QList<Marcacao> MarcacaoDAO::getAllMarcacoesAbertas(std::optional<Estado> estado, const QString &cliente)
{
    return tables::marcacoes.select(Sql("WHERE") + matching(estado, cliente)
                                    + Sql("ORDER BY estado, data, id"));
}

int MarcacaoDAO::getCountMarcacoesAbertasCliente(const QString &cliente)
{
    return tables::marcacoes.count(matching(Estado::InProgress, cliente));
}

std::optional<Marcacao> MarcacaoDAO::getMarcacao(int id)
{
    return tables::marcacoes.find(id);
}

bool MarcacaoDAO::existeMarcacao(int id)
{
    return tables::marcacoes.contains(id);
}

double MarcacaoDAO::GetMinIDMarcacao()
{
    return Sql("SELECT min(id) FROM Marcacoes").value().toDouble();
}

int MarcacaoDAO::proximoID()
{
    return countedKey(std::min(0.0, GetMinIDMarcacao()) - 1);
}

void MarcacaoDAO::create(const Marcacao &marcacao)
{
    Marcacao saved = withCurrentClient(marcacao);
    // Accepted while it was open in the editor: sent as new again, the back office would have it twice.
    if (const auto stored = getMarcacao(saved.id); stored && !stored->novo && saved.novo) {
        saved.novo = false;
        saved.alterado = true;
    }
    tables::marcacoes.save(saved);
}

void MarcacaoDAO::EliminarMarcacao(int id)
{
    tables::marcacoes.remove(id);
}

QList<Marcacao> MarcacaoDAO::getNovasMarcacoes()
{
    return tables::marcacoes.selectUnsent();
}

void MarcacaoDAO::UpdateCodigoCliente(const QString &previous, const QString &codigo)
{
    tables::marcacoes.replaceValue("cliente", previous, codigo);
}

qsizetype MarcacaoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::marcacoes.load(rows);
}

QHash<int, int> MarcacaoDAO::getTipos()
{
    QHash<int, int> tipos;
    Sql("SELECT id, tipo FROM Marcacoes WHERE tipo <> 0").forEachRow([&](const Row &row) {
        tipos.insert(row.value(0).toInt(), row.value(1).toInt());
    });
    return tipos;
}

void MarcacaoDAO::restoreTipos(const QHash<int, int> &tipos)
{
    QList<QVariantList> rows;
    for (const auto &[id, tipo] : tipos.asKeyValueRange())
        rows.append({tipo, id});
    if (!rows.isEmpty())
        Sql("UPDATE Marcacoes SET tipo = ? WHERE id = ?").runForEach(rows);
}

} // namespace dao
