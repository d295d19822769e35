#pragma once

#include <QObject>

namespace dao {

/// An entry of a chooser.
struct Lookup
{
    Q_GADGET
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)

public:
    QString ID; ///< What the chooser knows the entry by: the code, unless said otherwise.
    QString Codigo;
    QString Descricao;

    bool operator==(const Lookup &) const = default;
};

using Zona = Lookup;
using Tipo = Lookup;
using Centro = Lookup;
/// A delivery condition. Its `ID` is a local number that every load gives afresh.
using CondEntre = Lookup;

/// A country.
struct Pais : Lookup
{
    Q_GADGET
    Q_PROPERTY(int Mercado MEMBER Mercado)

public:
    int Mercado = 0;

    bool operator==(const Pais &) const = default;
};

/// A payment condition.
struct CondPag : Lookup
{
    Q_GADGET
    Q_PROPERTY(int Desconto MEMBER Desconto)

public:
    int Desconto = 0; ///< In whole percent.

    bool operator==(const CondPag &) const = default;
};

} // namespace dao
