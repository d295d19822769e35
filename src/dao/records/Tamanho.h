#pragma once

#include <QObject>

namespace dao {

/// A size of a size table.
struct Tamanho
{
    Q_GADGET
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString Tabela MEMBER Tabela)
    Q_PROPERTY(QString _Tamanho MEMBER _Tamanho)
    Q_PROPERTY(int ordem MEMBER ordem)
    Q_PROPERTY(double quantidade MEMBER quantidade)
    Q_PROPERTY(int volume MEMBER volume)

public:
    QString ID;
    QString Tabela;
    QString _Tamanho; ///< The name, by which order lines know the size.
    int ordem = 0;

    // For the order editor to count on. Never stored.
    double quantidade = 0;
    int volume = 0;

    bool operator==(const Tamanho &) const = default;
};

} // namespace dao
