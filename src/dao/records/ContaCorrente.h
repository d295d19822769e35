#pragma once

#include <QObject>

namespace dao {

/// An item of a client's current account. Its dates have no leading zeros.
struct ContaCorrente
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString dataMov MEMBER dataMov)
    Q_PROPERTY(QString dataVen MEMBER dataVen)
    Q_PROPERTY(QString descricaoMov MEMBER descricaoMov)
    Q_PROPERTY(QString codigoMov MEMBER codigoMov)
    Q_PROPERTY(double debito MEMBER debito)
    Q_PROPERTY(double credito MEMBER credito)
    Q_PROPERTY(double pendente MEMBER pendente)
    Q_PROPERTY(QString cliente MEMBER cliente)
    Q_PROPERTY(QString nomeCliente MEMBER nomeCliente)
    Q_PROPERTY(int documento MEMBER documento)
    Q_PROPERTY(int situacao MEMBER situacao)

public:
    QString id;
    QString dataMov;
    QString dataVen;
    QString descricaoMov;
    QString codigoMov;
    double debito = 0;
    double credito = 0;
    double pendente = 0;
    QString cliente;
    QString nomeCliente;
    int documento = 0; ///< The number of its document, 0 for none.
    int situacao = 0;

    static constexpr int open = 1; ///< The `situacao` of an open item.

    bool operator==(const ContaCorrente &) const = default;
};

} // namespace dao
