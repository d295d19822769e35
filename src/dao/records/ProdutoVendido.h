/*
 * Carries one sold product as a plain value, whose members Qt reads and writes by property name.
 */
#pragma once

#include <QObject>

namespace dao {

/// An item of the back office's list of products sold.
struct ProdutoVendido
{
    // The macro leaves the access private, so `public:` must come before the fields.
    Q_GADGET
    Q_PROPERTY(QString codigo MEMBER codigo)
    Q_PROPERTY(QString cliente MEMBER cliente)
    Q_PROPERTY(QString artigo MEMBER artigo)
    Q_PROPERTY(QString designacao MEMBER designacao)
    Q_PROPERTY(QString documento MEMBER documento)
    Q_PROPERTY(QString numDocumento MEMBER numDocumento)
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(int quantidade MEMBER quantidade)
    Q_PROPERTY(double preco MEMBER preco)
    Q_PROPERTY(double valor MEMBER valor)

public:
    QString codigo;
    QString cliente;
    QString artigo;
    QString designacao;
    QString documento;
    // Text here, while its column is REAL and is filled from a number.
    QString numDocumento;
    QString data;
    int quantidade = 0;
    double preco = 0;
    double valor = 0;

    bool operator==(const ProdutoVendido &) const = default;
};

} // namespace dao
