#pragma once

#include "dao/records/Enums.h"

namespace dao {

/// A client of the representative.
struct Cliente
{
    Q_GADGET
    Q_PROPERTY(QString codigo MEMBER codigo)
    Q_PROPERTY(QString nome MEMBER nome)
    Q_PROPERTY(QString nomeComercial MEMBER nomeComercial)
    Q_PROPERTY(QString contribuinte MEMBER contribuinte)
    Q_PROPERTY(QString morada1 MEMBER morada1)
    Q_PROPERTY(QString morada2 MEMBER morada2)
    Q_PROPERTY(QString morada3 MEMBER morada3)
    Q_PROPERTY(QString codPostal MEMBER codPostal)
    Q_PROPERTY(QString telefone MEMBER telefone)
    Q_PROPERTY(QString fax MEMBER fax)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString contacto MEMBER contacto)
    Q_PROPERTY(QString pais MEMBER pais)
    Q_PROPERTY(QString zona MEMBER zona)
    Q_PROPERTY(QString campoFiltro MEMBER campoFiltro)
    Q_PROPERTY(QString condPag MEMBER condPag)
    Q_PROPERTY(QString condEntrega MEMBER condEntrega)
    Q_PROPERTY(QString banco MEMBER banco)
    Q_PROPERTY(int tabiva MEMBER tabiva)
    Q_PROPERTY(int tabpreco MEMBER tabpreco)
    Q_PROPERTY(int tipo MEMBER tipo)
    Q_PROPERTY(QString observacoes MEMBER observacoes)
    Q_PROPERTY(bool novo MEMBER novo)
    Q_PROPERTY(bool alterado MEMBER alterado)
    Q_PROPERTY(double credito1 MEMBER credito1)
    Q_PROPERTY(double credito2 MEMBER credito2)
    Q_PROPERTY(int regiva MEMBER regiva)
    Q_PROPERTY(int situacao MEMBER situacao)
    Q_PROPERTY(dao::Accao Accao MEMBER Accao)
    Q_PROPERTY(QString centro MEMBER centro)
    Q_PROPERTY(QString tipoDesc MEMBER tipoDesc)
    Q_PROPERTY(int encomendas MEMBER encomendas)
    Q_PROPERTY(int pendentes MEMBER pendentes)
    Q_PROPERTY(QString UltMovData MEMBER UltMovData)
    Q_PROPERTY(double UltMovValor MEMBER UltMovValor)

public:
    QString codigo; ///< Negative and temporary until the back office accepts a new client.
    QString nome;
    QString nomeComercial;
    QString contribuinte;
    QString morada1;
    QString morada2;
    QString morada3; ///< The town.
    QString codPostal;
    QString telefone;
    QString fax;
    QString email;
    QString contacto;
    QString pais;
    QString zona;
    QString campoFiltro; ///< Free text for the client list's second filter.
    QString condPag;
    QString condEntrega;
    QString banco;
    int tabiva = 0;
    int tabpreco = 0; ///< Which of an article's ten prices applies.
    int tipo = 0;
    QString observacoes;
    bool novo = false;     ///< Created on the device and not yet accepted.
    bool alterado = false; ///< Changed on the device and not yet accepted.
    double credito1 = 0;
    double credito2 = 0;
    int regiva = 0;
    int situacao = 0;
    dao::Accao Accao = dao::Accao::None;
    QString centro;
    QString tipoDesc;

    // Filled by the search only.
    int encomendas = 0;     ///< Orders and quotes.
    int pendentes = 0;      ///< Open items.
    QString UltMovData;     ///< The date of the latest invoice.
    double UltMovValor = 0; ///< The greatest document total of that date.

    // Values of `situacao`.
    static constexpr int createdOnDevice = -1;
    static constexpr int inactive = 2;
    static constexpr int firstUnlisted = 3;

    /// The country that a new client starts with, and whose clients pay VAT at home.
    static constexpr auto homeCountry = "PT";

    bool isActive() const { return situacao < inactive; }

    bool operator==(const Cliente &) const = default;
};

} // namespace dao
