#pragma once

#include <QObject>

namespace dao {

/// A catalogue that articles belong to.
struct Catalogo
{
    Q_GADGET
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString Descricao MEMBER Descricao)

public:
    int ID = 0;
    QString Descricao;

    bool operator==(const Catalogo &) const = default;
};

} // namespace dao
