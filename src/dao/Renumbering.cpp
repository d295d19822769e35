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
    if (previous.isEmpty() || codigo.isEmpty())
        return;

    Transaction transaction;
    ClienteDAO::UpdateCodigoCliente(previous, codigo);
    EncomendaDAO::UpdateCodigoCliente(previous, codigo);
    MoradaDAO::UpdateCodigoCliente(previous, codigo);
    VisitaDAO::UpdateCodigoCliente(previous, codigo);
    MarcacaoDAO::UpdateCodigoCliente(previous, codigo);
    transaction.commit();

    newClientCodes[previous] = codigo;
    GlobalDAO::whenClosed([previous] { forgetRenumbering(previous); });
}

QString currentClientCode(const QString &codigo)
{
    // The client is still there when its renumbering was undone with an outer transaction.
    return newClientCodes.contains(codigo) && !ClienteDAO::existeCliente(codigo) ? newClientCodes[codigo]
                                                                                 : codigo;
}

void forgetRenumbering(const QString &previous)
{
    newClientCodes.remove(previous);
}

void renumberAddresses(const QList<AddressRenumbering> &renumberings)
{
    Transaction transaction;
    Siding siding;

    QList<std::pair<Morada, AddressRenumbering>> moving;
    for (const AddressRenumbering &to : renumberings) {
        if (const auto morada = MoradaDAO::getMorada(to.previous); morada && !to.chave.isEmpty())
            moving.append({siding.take(*morada), to});
    }

    // An address that the back office has not seen yet is not the one it means, so it gives way.
    QList<Morada> displaced;
    for (const auto &[morada, to] : moving) {
        for (const Morada &other : MoradaDAO::getNovasMoradas()) {
            const bool sameNumber = other.cliente == morada.cliente && other.numero == to.numero;
            if (other.nova && (other.chave == to.chave || sameNumber))
                displaced << siding.take(other);
        }
    }

    for (const auto &[morada, to] : moving)
        move(morada, to.chave, to.numero);
    for (const Morada &morada : displaced) {
        const int numero = MoradaDAO::proximoNumero(morada.cliente);
        move(morada, MoradaDAO::chave(numero, morada.cliente), numero);
    }
    transaction.commit();
}

} // namespace dao
