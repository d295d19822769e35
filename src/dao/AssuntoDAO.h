#pragma once

#include "dao/records/Assunto.h"
#include "formats/Table.h"

namespace dao {

class AssuntoDAO
{
public:
    /// In the order they were stored in.
    static QList<Assunto> getAllAssuntos();
    static bool existeAssunto(const QString &descricao);

    /// The smallest identifier in text order when it was made on the device, else empty.
    static QString GetMinIDAssunto();
    /// The identifier for a new subject, from "-99" upward: one that no subject or appointment holds.
    static QString proximoID();

    /// Does nothing when a subject has exactly that description.
    static void create(const Assunto &assunto);
    static void alteraDescricao(const QString &id, const QString &descricao);
    static void removeAssunto(const QString &id);

    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
