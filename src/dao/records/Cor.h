#pragma once

#include <QObject>

namespace dao {

/// A colour of a colour table.
struct Cor
{
    Q_GADGET
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString Tabela MEMBER Tabela)
    Q_PROPERTY(QString _Cor MEMBER _Cor)
    Q_PROPERTY(QString hexadecimal MEMBER hexadecimal)
    Q_PROPERTY(double quantidade MEMBER quantidade)

public:
    QString ID;
    QString Tabela;
    QString _Cor;          ///< The name, by which order lines know the colour.
    QString hexadecimal;   ///< "rrggbb"
    double quantidade = 0; ///< For the order editor to count on. Never stored.

    bool operator==(const Cor &) const = default;
};

} // namespace dao
