#pragma once

#include "dao/records/Enums.h"

namespace dao {

/// One of a client's delivery addresses.
struct Morada
{
    Q_GADGET
    Q_PROPERTY(QString chave MEMBER chave)
    Q_PROPERTY(int numero MEMBER numero)
    Q_PROPERTY(QString cliente MEMBER cliente)
    Q_PROPERTY(QString nome MEMBER nome)
    Q_PROPERTY(QString morada1 MEMBER morada1)
    Q_PROPERTY(QString morada2 MEMBER morada2)
    Q_PROPERTY(QString morada3 MEMBER morada3)
    Q_PROPERTY(QString codPostal MEMBER codPostal)
    Q_PROPERTY(QString pais MEMBER pais)
    Q_PROPERTY(int tipo MEMBER tipo)
    Q_PROPERTY(dao::Accao Accao MEMBER Accao)
    Q_PROPERTY(bool nova MEMBER nova)
    Q_PROPERTY(bool alterada MEMBER alterada)

public:
    QString chave;  ///< The number followed by the code that the client had when the key was made.
    int numero = 0; ///< From 1 within the client.
    QString cliente;
    QString nome;
    QString morada1;
    QString morada2;
    QString morada3;
    QString codPostal;
    QString pais;
    int tipo = 0;
    dao::Accao Accao = dao::Accao::None;
    bool nova = false;     ///< Created on the device and not yet accepted.
    bool alterada = false; ///< Changed on the device and not yet accepted.

    bool operator==(const Morada &) const = default;
};

} // namespace dao
