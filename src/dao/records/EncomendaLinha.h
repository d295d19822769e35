#pragma once

#include <QObject>

namespace dao {

/// One article, colour and size of an order.
struct EncomendaLinha
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int nEncomenda MEMBER nEncomenda)
    Q_PROPERTY(QString refArtigo MEMBER refArtigo)
    Q_PROPERTY(QString nomeArtigo MEMBER nomeArtigo)
    Q_PROPERTY(QString descricao MEMBER descricao)
    Q_PROPERTY(QString cor MEMBER cor)
    Q_PROPERTY(QString tamanho MEMBER tamanho)
    Q_PROPERTY(double quantidade MEMBER quantidade)
    Q_PROPERTY(int volume MEMBER volume)
    Q_PROPERTY(double desconto MEMBER desconto)
    Q_PROPERTY(double precoSD MEMBER precoSD)
    Q_PROPERTY(int iva MEMBER iva)
    Q_PROPERTY(int tabiva MEMBER tabiva)
    Q_PROPERTY(double preco MEMBER preco)
    Q_PROPERTY(double precoArtigo MEMBER precoArtigo)
    Q_PROPERTY(double precoAlterado MEMBER precoAlterado)
    Q_PROPERTY(double valorSD MEMBER valorSD)
    Q_PROPERTY(double valor MEMBER valor)
    Q_PROPERTY(QString unidade MEMBER unidade)

public:
    int id = 0; ///< Given by the store, anew at every save.
    int nEncomenda = 0;
    QString refArtigo;  ///< The article's code, or a negative number on a freely typed line.
    QString nomeArtigo; ///< The article's description, filled when the line is read.
    QString descricao;  ///< The line's own text.
    QString cor;        ///< "-" when the article has no colours.
    QString tamanho;
    double quantidade = 0;
    int volume = 0;
    double desconto = 0; ///< In percent.
    double precoSD = 0;  ///< The unit price before the discount, worked out when the line is read.
    int iva = 0;         ///< In percent.
    int tabiva = 0;
    double preco = 0;         ///< The unit price after the discount.
    double precoArtigo = 0;   ///< The price in the client's price table.
    double precoAlterado = 0; ///< The price in use before the discount: the article's, or a typed one.
    double valorSD = 0;       ///< The value before the discount.
    double valor = 0;
    QString unidade;

    bool operator==(const EncomendaLinha &) const = default;
};

/// The lines of one article and colour, added up for the order editor. Never stored.
struct EncomendaLinhaArtCor
{
    Q_GADGET
    Q_PROPERTY(QString refArtigo MEMBER refArtigo)
    Q_PROPERTY(QString nomeArtigo MEMBER nomeArtigo)
    Q_PROPERTY(QString cor MEMBER cor)
    Q_PROPERTY(double quantidade MEMBER quantidade)
    Q_PROPERTY(double preco MEMBER preco)
    Q_PROPERTY(double precoArtigo MEMBER precoArtigo)
    Q_PROPERTY(double precoAlterado MEMBER precoAlterado)
    Q_PROPERTY(double desconto MEMBER desconto)
    Q_PROPERTY(double valor MEMBER valor)
    Q_PROPERTY(QString unidade MEMBER unidade)

public:
    QString refArtigo;
    QString nomeArtigo;
    QString cor;
    double quantidade = 0;
    double preco = 0;
    double precoArtigo = 0;
    double precoAlterado = 0;
    double desconto = 0;
    double valor = 0;
    QString unidade;

    bool operator==(const EncomendaLinhaArtCor &) const = default;
};

} // namespace dao
