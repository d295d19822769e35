#pragma once

#include <QObject>

namespace dao {

/// An article family, on one of two levels.
struct Familia
{
    Q_GADGET
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Pai MEMBER Pai)
    Q_PROPERTY(QString Descricao MEMBER Descricao)

public:
    int ID = 0; ///< A local number that every load gives afresh.
    QString Codigo;
    QString Pai; ///< The code of its top-level family; empty for one of those.
    QString Descricao;

    bool operator==(const Familia &) const = default;
};

} // namespace dao
