#include "dao/MoradaDAO.h"

#include "dao/Renumbering.h"
#include "dao/Transaction.h"
#include "dao/schema/Tables.h"
#include "dao/sql/TemporaryKeys.h"

namespace dao {

QList<Morada> MoradaDAO::getAllMoradas(const QString &cliente)
{
    return tables::moradas.select(Sql("WHERE cliente = ?", cliente).onlyIf(!cliente.isEmpty())
                                  + Sql("ORDER BY numero, rowid"));
}

QList<Lookup> MoradaDAO::getAllMoradasCbo(const QString &cliente)
{
    QList<Lookup> entries;
    for (const Morada &morada : getAllMoradas(cliente)) {
        const QString numero = QString::number(morada.numero);
        entries.append({.ID = numero, .Codigo = morada.chave, .Descricao = numero + " - " + morada.morada1});
    }
    return entries;
}

int MoradaDAO::getCountMoradasCliente(const QString &cliente)
{
    return tables::moradas.count(Sql("cliente = ?", cliente));
}

std::optional<Morada> MoradaDAO::getMorada(const QString &chave)
{
    return tables::moradas.find(chave);
}

QString MoradaDAO::GetClienteMorada(const QString &chave)
{
    return text(tables::moradas.value("cliente", chave));
}

int MoradaDAO::GetNumeroMorada(const QString &chave)
{
    return whole(tables::moradas.value("numero", chave));
}

double MoradaDAO::MaxNumber(const QString &cliente)
{
    return Sql("SELECT max(numero) FROM Moradas WHERE cliente = ?", cliente).value().toDouble();
}

int MoradaDAO::proximoNumero(const QString &cliente)
{
    // Address 12 of client 3 and address 1 of client 23 would share a key.
    int numero = countedKey(std::max(0.0, MaxNumber(cliente)) + 1);
    while (tables::moradas.contains(chave(numero, cliente)))
        ++numero;
    return numero;
}

QString MoradaDAO::chave(int numero, const QString &cliente)
{
    return QString::number(numero) + cliente;
}

void MoradaDAO::create(const Morada &morada)
{
    if (morada.Accao != Accao::Alterar) {
        Morada inserted = withCurrentClient(morada);
        // Its key was made from the code that the client no longer has.
        if (inserted.cliente != morada.cliente && inserted.chave == chave(morada.numero, morada.cliente)) {
            inserted.numero = proximoNumero(inserted.cliente);
            inserted.chave = chave(inserted.numero, inserted.cliente);
        }
        return tables::moradas.insert(inserted);
    }

    Morada saved = morada;
    // Accepted while it was open in the editor, so what is left to send is a change.
    if (const auto stored = getMorada(saved.chave); stored && !stored->nova && saved.nova) {
        saved.nova = false;
        saved.alterada = true;
    }
    tables::moradas.update(saved);
}

QList<Morada> MoradaDAO::getNovasMoradas()
{
    return tables::moradas.selectUnsent();
}

QStringList MoradaDAO::getTodasChaves()
{
    return Sql("SELECT chave FROM Moradas").toTexts();
}

void MoradaDAO::UpdateCodigoCliente(const QString &previous, const QString &codigo)
{
    tables::moradas.replaceValue("cliente", previous, codigo);
}

void MoradaDAO::UpdateChaveNumero(const QString &previous, const QString &chave, int numero)
{
    Transaction transaction;
    Sql("UPDATE Moradas SET numero = ? WHERE chave = ?", numero, previous).run();
    tables::moradas.changeKey(previous, chave);
    transaction.commit();
}

qsizetype MoradaDAO::populateDatabase(const formats::Table &rows)
{
    return tables::moradas.load(rows);
}

} // namespace dao
