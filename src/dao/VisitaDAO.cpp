#include "dao/VisitaDAO.h"

#include "dao/Renumbering.h"
#include "dao/schema/Tables.h"
#include "dao/sql/TemporaryKeys.h"

namespace dao {

QList<Visita> VisitaDAO::getAllVisitasAbertasFechadas(const QString &texto, const QString &cliente)
{
    // A null date or name, which a received file may hold, is searched as the empty text; every text
    // contains the empty one, which is therefore asked without LIKE.
    return tables::visitas.select(
        Sql("WHERE 1")
            + Sql("AND ifnull(data, '') || ' ' || ifnull(clienteNome, '') LIKE ?", containing(texto))
                  .onlyIf(!texto.isEmpty())
            + Sql("AND cliente = ?", cliente).onlyIf(!cliente.isEmpty()) + Sql("ORDER BY data DESC, id"),
        {{"(SELECT min(nEncomenda) FROM Encomendas WHERE idVisita = Visitas.id)", &Visita::IDEncomenda}});
}

int VisitaDAO::getCountVisitasCliente(const QString &cliente)
{
    return tables::visitas.count(Sql("cliente = ?", cliente));
}

int VisitaDAO::getCountVisitas()
{
    return Sql("SELECT count(*) FROM Visitas").toInt();
}

bool VisitaDAO::existeVisita(int id)
{
    return tables::visitas.contains(id);
}

double VisitaDAO::GetMinIDVisita()
{
    return Sql("SELECT min(id) FROM Visitas").value().toDouble();
}

int VisitaDAO::proximoID()
{
    return countedKey(
        std::min({0.0, GetMinIDVisita(), Sql("SELECT min(idVisita) FROM Encomendas").value().toDouble()})
        - 1);
}

void VisitaDAO::create(const Visita &visita)
{
    tables::visitas.save(withCurrentClient(visita));
}

void VisitaDAO::EliminarVisita(int id)
{
    tables::visitas.remove(id);
}

void VisitaDAO::UpdateCodigoCliente(const QString &previous, const QString &codigo)
{
    tables::visitas.replaceValue("cliente", previous, codigo);
}

} // namespace dao
