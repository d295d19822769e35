/*
 * Keeps the subjects of appointments, both those loaded from rows and those made on the device. A
 * new subject takes its identifier from `proximoID` before `create` stores it.
 */
#include "dao/AssuntoDAO.h"

#include "dao/schema/Tables.h"
#include "dao/sql/TemporaryKeys.h"

namespace dao {
namespace {

// Counting upward keeps the newest identifier the smallest in text order, as "-98" sorts before
// "-99".
constexpr int firstTemporaryId = -99;

} // namespace

QList<Assunto> AssuntoDAO::getAllAssuntos()
{
    return tables::assuntos.select(Sql("ORDER BY rowid"));
}

bool AssuntoDAO::existeAssunto(const QString &descricao)
{
    return tables::assuntos.count(Sql("descricao = ?", descricao)) > 0;
}

QString AssuntoDAO::GetMinIDAssunto()
{
    return smallestTemporaryKey("Assuntos", "id");
}

QString AssuntoDAO::proximoID()
{
    // Identifiers that appointments hold count as taken, so a new subject cannot attach itself to
    // appointments whose subject is gone.
    return nextTemporaryKey(GetMinIDAssunto(), firstTemporaryId,
                            Sql("SELECT id FROM Assuntos UNION SELECT assuntoID FROM Marcacoes"));
}

void AssuntoDAO::create(const Assunto &assunto)
{
    if (!existeAssunto(assunto.Descricao))
        Sql("INSERT INTO Assuntos (id, descricao, novo) VALUES (?, ?, 1)", assunto.ID, assunto.Descricao)
            .run();
}

void AssuntoDAO::alteraDescricao(const QString &id, const QString &descricao)
{
    tables::assuntos.update({.ID = id, .Descricao = descricao});
}

void AssuntoDAO::removeAssunto(const QString &id)
{
    tables::assuntos.remove(id);
}

qsizetype AssuntoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::assuntos.load(rows);
}

} // namespace dao
