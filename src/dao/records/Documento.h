#pragma once

#include <QObject>

namespace dao {

/// An invoice, a credit note or another of the back office's documents. Its dates have leading zeros.
struct Documento
{
    Q_GADGET
    Q_PROPERTY(QString codigo MEMBER codigo)
    Q_PROPERTY(QString tipo MEMBER tipo)
    Q_PROPERTY(QString cliente MEMBER cliente)
    Q_PROPERTY(QString nomeDoc MEMBER nomeDoc)
    Q_PROPERTY(QString nomeCliente MEMBER nomeCliente)
    Q_PROPERTY(QString numDocumento MEMBER numDocumento)
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(QString dataVencimento MEMBER dataVencimento)
    Q_PROPERTY(double valorBase MEMBER valorBase)
    Q_PROPERTY(double valorIVA MEMBER valorIVA)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double quantidade MEMBER quantidade)
    Q_PROPERTY(QString unidade MEMBER unidade)

public:
    QString codigo;
    QString tipo; ///< "FT" for an invoice.
    QString cliente;
    QString nomeDoc; ///< The name of its kind.
    QString nomeCliente;
    QString numDocumento;
    QString data;
    QString dataVencimento;
    double valorBase = 0;
    double valorIVA = 0;
    double total = 0;

    // Filled by the document list only.
    double quantidade = 0; ///< Of all its lines.
    QString unidade;       ///< Empty unless its lines agree on one.

    bool operator==(const Documento &) const = default;
};

} // namespace dao
