#pragma once

#include <QObject>

namespace dao {

/// A subject for appointments.
struct Assunto
{
    Q_GADGET
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString Descricao MEMBER Descricao)

public:
    QString ID; ///< Negative when it was made on the device.
    QString Descricao;

    bool operator==(const Assunto &) const = default;
};

} // namespace dao
