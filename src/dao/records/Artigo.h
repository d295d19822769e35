#pragma once

#include <QObject>

#include <array>

namespace dao {

/// An article of the back office's range.
struct Artigo
{
    Q_GADGET
    Q_PROPERTY(QString codigo MEMBER codigo)
    Q_PROPERTY(QString descricao MEMBER descricao)
    Q_PROPERTY(QString familia MEMBER familia)
    Q_PROPERTY(QString epoca MEMBER epoca)
    Q_PROPERTY(QString cor MEMBER cor)
    Q_PROPERTY(QString tamanho MEMBER tamanho)
    Q_PROPERTY(QString tipoArtigo MEMBER tipoArtigo)
    Q_PROPERTY(double preco1 MEMBER preco1)
    Q_PROPERTY(double preco2 MEMBER preco2)
    Q_PROPERTY(double preco3 MEMBER preco3)
    Q_PROPERTY(double preco4 MEMBER preco4)
    Q_PROPERTY(double preco5 MEMBER preco5)
    Q_PROPERTY(double preco6 MEMBER preco6)
    Q_PROPERTY(double preco7 MEMBER preco7)
    Q_PROPERTY(double preco8 MEMBER preco8)
    Q_PROPERTY(double preco9 MEMBER preco9)
    Q_PROPERTY(double preco10 MEMBER preco10)
    Q_PROPERTY(QString unidade MEMBER unidade)
    Q_PROPERTY(QString observacoes MEMBER observacoes)
    Q_PROPERTY(int tabiva MEMBER tabiva)
    Q_PROPERTY(bool comImagem MEMBER comImagem)
    Q_PROPERTY(bool novidade MEMBER novidade)
    Q_PROPERTY(bool promocao MEMBER promocao)
    Q_PROPERTY(QString relacionados MEMBER relacionados)
    Q_PROPERTY(int catalogo MEMBER catalogo)
    Q_PROPERTY(int situacao MEMBER situacao)

public:
    QString codigo;
    QString descricao;
    QString familia;
    QString epoca;
    QString cor;     ///< The code of its colour table.
    QString tamanho; ///< The code of its size table.
    QString tipoArtigo;
    double preco1 = 0;
    double preco2 = 0;
    double preco3 = 0;
    double preco4 = 0;
    double preco5 = 0;
    double preco6 = 0;
    double preco7 = 0;
    double preco8 = 0;
    double preco9 = 0;
    double preco10 = 0;
    QString unidade;
    QString observacoes;
    int tabiva = 0;
    bool comImagem = false; ///< A picture was downloaded since the article was last loaded.
    bool novidade = false;
    bool promocao = false;
    QString relacionados; ///< Article codes separated by ",".
    int catalogo = 0;
    int situacao = 0;

    // Values of `situacao`. Only active articles are listed.
    static constexpr int active = 0;
    static constexpr int outOfSeason = 1;

    /// The price in a price table from 1 to 10; 0 for any other table.
    double preco(int tabela) const
    {
        const std::array precos{preco1, preco2, preco3, preco4, preco5,
                                preco6, preco7, preco8, preco9, preco10};
        return tabela >= 1 && tabela <= std::ssize(precos) ? precos[tabela - 1] : 0;
    }

    bool operator==(const Artigo &) const = default;
};

} // namespace dao
