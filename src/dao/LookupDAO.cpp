#include "dao/LookupDAO.h"

#include "dao/schema/Tables.h"

namespace dao {
namespace {

template <typename Record>
QList<Record> entries(const Table<Record> &table, const QString &order = "descricao, rowid")
{
    QList<Record> records = table.select(Sql("ORDER BY " + order));
    for (Record &record : records) {
        if (record.ID.isNull())
            record.ID = record.Codigo;
    }
    return records;
}

QString description(const TableSchema &table, const QString &codigo)
{
    return text(table.value("descricao", codigo));
}

} // namespace

QList<Zona> ZonaDAO::getAllZonas()
{
    return entries(tables::zonas);
}

QString ZonaDAO::GetDescricaoZona(const QString &codigo)
{
    return description(tables::zonas, codigo);
}

qsizetype ZonaDAO::populateDatabase(const formats::Table &rows)
{
    return tables::zonas.load(rows);
}

QList<Pais> PaisDAO::getAllPaises()
{
    return entries(tables::paises);
}

QString PaisDAO::GetDescricaoPais(const QString &codigo)
{
    return description(tables::paises, codigo);
}

qsizetype PaisDAO::populateDatabase(const formats::Table &rows)
{
    return tables::paises.load(rows);
}

QList<Tipo> TipoDAO::getAllTipos()
{
    return entries(tables::tipos, "rowid");
}

QString TipoDAO::GetDescricaoTipo(const QString &codigo)
{
    return description(tables::tipos, codigo);
}

qsizetype TipoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::tipos.load(rows);
}

QList<Centro> CentroDAO::getAllCentros()
{
    return entries(tables::centros);
}

QString CentroDAO::GetDescricaoCentro(const QString &codigo)
{
    return description(tables::centros, codigo);
}

qsizetype CentroDAO::populateDatabase(const formats::Table &rows)
{
    return tables::centros.load(rows);
}

QList<CondPag> CondPadDAO::getAllCondicoes()
{
    return entries(tables::condPag);
}

QString CondPadDAO::GetDescricaoCondPag(const QString &codigo)
{
    return description(tables::condPag, codigo);
}

int CondPadDAO::GetDescontoByCodigo(const QString &codDesc)
{
    return Sql("SELECT desco FROM CondPag WHERE coddesc = ? ORDER BY rowid", codDesc).toInt();
}

qsizetype CondPadDAO::populateDatabase(const formats::Table &rows)
{
    return tables::condPag.load(rows);
}

QList<CondEntre> CondEntreDAO::getAllCondicoes()
{
    return entries(tables::condEntrega);
}

QString CondEntreDAO::GetDescricaoCond(const QString &codigo)
{
    return description(tables::condEntrega, codigo);
}

QString CondEntreDAO::GetIDCond(const QString &codigo)
{
    return text(tables::condEntrega.value("id", codigo));
}

QString CondEntreDAO::GetCodigoByID(const QString &id)
{
    return Sql("SELECT codigo FROM CondEntrega WHERE id = ?", id).toText();
}

qsizetype CondEntreDAO::populateDatabase(const formats::Table &rows)
{
    return tables::condEntrega.load(rows);
}

} // namespace dao
