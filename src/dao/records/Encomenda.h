#pragma once

#include "dao/records/Enums.h"

namespace dao {

/// The header of an order or a quote.
struct Encomenda
{
    Q_GADGET
    Q_PROPERTY(int nEncomenda MEMBER nEncomenda)
    Q_PROPERTY(int nServidor MEMBER nServidor)
    Q_PROPERTY(dao::TipoDossie tipo MEMBER tipo)
    Q_PROPERTY(QString cliente MEMBER cliente)
    Q_PROPERTY(QString centro MEMBER centro)
    Q_PROPERTY(QString encCliente MEMBER encCliente)
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(QString dataEntrega MEMBER dataEntrega)
    Q_PROPERTY(QString cPagamento MEMBER cPagamento)
    Q_PROPERTY(QString cEntrega MEMBER cEntrega)
    Q_PROPERTY(QString observacoes MEMBER observacoes)
    Q_PROPERTY(double quantidade MEMBER quantidade)
    Q_PROPERTY(double desconto MEMBER desconto)
    Q_PROPERTY(double valor MEMBER valor)
    Q_PROPERTY(double valorBruto MEMBER valorBruto)
    Q_PROPERTY(double valorDescComercial MEMBER valorDescComercial)
    Q_PROPERTY(double valorIva MEMBER valorIva)
    Q_PROPERTY(int morNum MEMBER morNum)
    Q_PROPERTY(dao::StatusEncomenda status MEMBER status)
    Q_PROPERTY(bool sincronizada MEMBER sincronizada)
    Q_PROPERTY(bool repeticao MEMBER repeticao)
    Q_PROPERTY(dao::Accao Accao MEMBER Accao)
    Q_PROPERTY(int idVisita MEMBER idVisita)

public:
    int nEncomenda = 0; ///< The local number.
    int nServidor = 0;  ///< The back office's number, 0 until it gives one.
    TipoDossie tipo = TipoDossie::None;
    QString cliente;
    QString centro;
    QString encCliente; ///< The client's own reference.
    QString data;
    QString dataEntrega;
    QString cPagamento;
    QString cEntrega;
    QString observacoes;
    double quantidade = 0;
    double desconto = 0; ///< In percent.
    double valor = 0;
    double valorBruto = 0;
    double valorDescComercial = 0;
    double valorIva = 0;
    int morNum = 0; ///< The `numero` of the delivery address.
    StatusEncomenda status = StatusEncomenda::Released;
    bool sincronizada = false; ///< Sent to the back office, or received from it.
    bool repeticao = false;
    dao::Accao Accao = dao::Accao::None;
    int idVisita = 0; ///< The visit it was started from, 0 for none.

    bool operator==(const Encomenda &) const = default;
};

} // namespace dao
