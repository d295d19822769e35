#pragma once

#include "dao/records/Lookup.h"
#include "formats/Table.h"

namespace dao {

// The small tables of codes that clients, addresses and orders refer to. Lists come by description, and an
// unknown code has an empty one.

class ZonaDAO
{
public:
    static QList<Zona> getAllZonas();
    static QString GetDescricaoZona(const QString &codigo);
    static qsizetype populateDatabase(const formats::Table &rows);
};

class PaisDAO
{
public:
    static QList<Pais> getAllPaises();
    static QString GetDescricaoPais(const QString &codigo);
    static qsizetype populateDatabase(const formats::Table &rows);
};

class TipoDAO
{
public:
    /// In the order they were stored in.
    static QList<Tipo> getAllTipos();
    static QString GetDescricaoTipo(const QString &codigo);
    static qsizetype populateDatabase(const formats::Table &rows);
};

class CentroDAO
{
public:
    static QList<Centro> getAllCentros();
    static QString GetDescricaoCentro(const QString &codigo);
    static qsizetype populateDatabase(const formats::Table &rows);
};

class CondPadDAO
{
public:
    static QList<CondPag> getAllCondicoes();
    static QString GetDescricaoCondPag(const QString &codigo);
    /// The discount, in whole percent, of the condition with that discount code; 0 when there is none.
    static int GetDescontoByCodigo(const QString &codDesc);
    static qsizetype populateDatabase(const formats::Table &rows);
};

class CondEntreDAO
{
public:
    static QList<CondEntre> getAllCondicoes();
    static QString GetDescricaoCond(const QString &codigo);
    /// From the code to the local number and back; empty when there is none.
    static QString GetIDCond(const QString &codigo);
    static QString GetCodigoByID(const QString &id);
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
