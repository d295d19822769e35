#include "dao/Renumbering.h"

#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/Transaction.h"
#include "dao/VisitaDAO.h"

#include <limits>

namespace dao {
namespace {

/// By the client's previous code.
QHash<QString, QString> newClientCodes;
/// By the address's previous key.
QHash<QString, QString> newAddressKeys;

/// Where a key has gone, through every renumbering since, as long as the key that it had is not stored again.
QString followed(const QHash<QString, QString> &moves, QString key,
                 const std::function<bool(const QString &)> &isStored)
{
    for (qsizetype step = 0; step < moves.size() && moves.contains(key) && !isStored(key); ++step)
        key = moves[key];
    return key;
}

void move(const Morada &morada, const QString &chave, int numero)
{
    MoradaDAO::UpdateChaveNumero(morada.chave, chave, numero);
    EncomendaDAO::UpdateNumMorada(morada.cliente, numero, morada.numero);
}

/// Holds addresses, with their orders, under keys and numbers that no other has.
class Siding
{
public:
    Morada take(Morada morada)
    {
        const int numero = m_next++;
        const QString chave = "moving " + QString::number(numero);
        move(morada, chave, numero);
        morada.chave = chave;
        morada.numero = numero;
        return morada;
    }

private:
    int m_next = -std::numeric_limits<int>::max();
};

} // namespace

void renumberClient(const QString &previous, const QString &codigo)
{
    storeClientCode(previous, codigo);
    followClient(previous, codigo);
}

void storeClientCode(const QString &previous, const QString &codigo)
{
    if (previous.isEmpty() || codigo.isEmpty())
        return;

    Transaction transaction;
    ClienteDAO::UpdateCodigoCliente(previous, codigo);
    EncomendaDAO::UpdateCodigoCliente(previous, codigo);
    MoradaDAO::UpdateCodigoCliente(previous, codigo);
    VisitaDAO::UpdateCodigoCliente(previous, codigo);
    MarcacaoDAO::UpdateCodigoCliente(previous, codigo);
    transaction.commit();
}

void followClient(const QString &previous, const QString &codigo)
{
    if (previous.isEmpty() || codigo.isEmpty())
        return;
    newClientCodes[previous] = codigo;
    GlobalDAO::whenClosed([previous] { forgetRenumbering(previous); });
}

QString currentClientCode(const QString &codigo)
{
    // The client is still there when its renumbering was undone with an outer transaction.
    return followed(newClientCodes, codigo, ClienteDAO::existeCliente);
}

void forgetRenumbering(const QString &previous)
{
    newClientCodes.remove(previous);
}

QString currentAddressKey(const QString &chave)
{
    return followed(newAddressKeys, chave,
                    [](const QString &key) { return MoradaDAO::getMorada(key).has_value(); });
}

void renumberAddresses(const QList<AddressRenumbering> &renumberings)
{
    followAddresses(storeAddressKeys(renumberings));
}

QHash<QString, QString> storeAddressKeys(const QList<AddressRenumbering> &renumberings)
{
    QHash<QString, QString> moved;
    Transaction transaction;
    Siding siding;

    QList<std::pair<Morada, AddressRenumbering>> moving;
    for (const AddressRenumbering &to : renumberings) {
        if (const auto morada = MoradaDAO::getMorada(to.previous); morada && !to.chave.isEmpty()) {
            moving.append({siding.take(*morada), to});
            moved[to.previous] = to.chave;
        }
    }

    // An address that the back office has not seen yet is not the one it means, so it gives way.
    QList<std::pair<QString, Morada>> displaced; ///< With the key that each had.
    for (const auto &[morada, to] : moving) {
        for (const Morada &other : MoradaDAO::getNovasMoradas()) {
            const bool sameNumber = other.cliente == morada.cliente && other.numero == to.numero;
            if (other.nova && (other.chave == to.chave || sameNumber))
                displaced.append({other.chave, siding.take(other)});
        }
    }

    for (const auto &[morada, to] : moving)
        move(morada, to.chave, to.numero);
    for (const auto &[previous, morada] : displaced) {
        const int numero = MoradaDAO::proximoNumero(morada.cliente);
        moved[previous] = MoradaDAO::chave(numero, morada.cliente);
        move(morada, moved[previous], numero);
    }
    transaction.commit();
    return moved;
}

void followAddresses(const QHash<QString, QString> &moved)
{
    if (moved.isEmpty())
        return;
    if (newAddressKeys.isEmpty())
        GlobalDAO::whenClosed([] { newAddressKeys.clear(); });
    newAddressKeys.insert(moved);
}

} // namespace dao
