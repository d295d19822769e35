#pragma once

#include "dao/records/Enums.h"

namespace dao {

/// The report of a visit to a client.
struct Visita
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(QString hinicio MEMBER hinicio)
    Q_PROPERTY(QString hfim MEMBER hfim)
    Q_PROPERTY(int inicio MEMBER inicio)
    Q_PROPERTY(int fim MEMBER fim)
    Q_PROPERTY(int duracao MEMBER duracao)
    Q_PROPERTY(QString descricao MEMBER descricao)
    Q_PROPERTY(QString cliente MEMBER cliente)
    Q_PROPERTY(QString clienteNome MEMBER clienteNome)
    Q_PROPERTY(dao::Estado estado MEMBER estado)
    Q_PROPERTY(bool novo MEMBER novo)
    Q_PROPERTY(bool alterado MEMBER alterado)
    Q_PROPERTY(dao::Accao Accao MEMBER Accao)
    Q_PROPERTY(int IDEncomenda MEMBER IDEncomenda)

public:
    int id = 0;      ///< Always negative.
    QString data;    ///< With leading zeros.
    QString hinicio; ///< "09:30"
    QString hfim;
    int inicio = 0;
    int fim = 0;
    int duracao = 0; ///< In minutes.
    QString descricao;
    QString cliente;
    QString clienteNome;
    Estado estado = Estado::InProgress;
    bool novo = false; ///< Saved only once so far.
    bool alterado = false;
    dao::Accao Accao = dao::Accao::None;
    int IDEncomenda = 0; ///< The first order started from it, 0 for none. Filled by the list, not stored.

    bool isConcluded() const { return estado != Estado::InProgress; }

    bool operator==(const Visita &) const = default;
};

} // namespace dao
