#pragma once

#include "dao/records/Enums.h"

namespace dao {

/// An appointment.
struct Marcacao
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
    Q_PROPERTY(QString assunto MEMBER assunto)
    Q_PROPERTY(int assuntoID MEMBER assuntoID)
    Q_PROPERTY(dao::Estado estado MEMBER estado)
    Q_PROPERTY(int tipo MEMBER tipo)
    Q_PROPERTY(bool novo MEMBER novo)
    Q_PROPERTY(bool alterado MEMBER alterado)
    Q_PROPERTY(dao::Accao Accao MEMBER Accao)

public:
    int id = 0;      ///< Negative when it was made on the device.
    QString data;    ///< With leading zeros.
    QString hinicio; ///< "09:30"
    QString hfim;
    int inicio = 0; ///< In minutes from midnight, as is `fim`.
    int fim = 0;
    int duracao = 0; ///< In minutes.
    QString descricao;
    QString cliente;
    QString clienteNome;
    QString assunto;
    int assuntoID = 0;
    Estado estado = Estado::InProgress;
    int tipo = 0;          ///< 0 to 2, or `noType`.
    bool novo = false;     ///< Created on the device and not yet accepted.
    bool alterado = false; ///< Changed on the device and not yet accepted.
    dao::Accao Accao = dao::Accao::None;

    static constexpr int noType = -1;

    bool isConcluded() const { return estado != Estado::InProgress; }

    bool operator==(const Marcacao &) const = default;
};

} // namespace dao
