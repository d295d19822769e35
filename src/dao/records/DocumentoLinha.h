#pragma once

#include <QObject>

namespace dao {

/// A line of a back-office document.
struct DocumentoLinha
{
    Q_GADGET
    Q_PROPERTY(QString codigo MEMBER codigo)
    Q_PROPERTY(QString codCab MEMBER codCab)
    Q_PROPERTY(QString artigo MEMBER artigo)
    Q_PROPERTY(QString cor MEMBER cor)
    Q_PROPERTY(QString tamanho MEMBER tamanho)
    Q_PROPERTY(QString nomeArtigo MEMBER nomeArtigo)
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(QString unidade MEMBER unidade)
    Q_PROPERTY(double quantidade MEMBER quantidade)
    Q_PROPERTY(double preco MEMBER preco)
    Q_PROPERTY(int ordem MEMBER ordem)
    Q_PROPERTY(double valor MEMBER valor)
    Q_PROPERTY(double desc1 MEMBER desc1)
    Q_PROPERTY(double desc2 MEMBER desc2)

public:
    QString codigo;
    QString codCab; ///< The code of its document.
    QString artigo;
    QString cor;
    QString tamanho;
    QString nomeArtigo;
    QString data; ///< The date of its document, filled by the products-sold lists only.
    QString unidade;
    double quantidade = 0;
    double preco = 0;
    int ordem = 0;
    double valor = 0;
    double desc1 = 0;
    double desc2 = 0;

    bool operator==(const DocumentoLinha &) const = default;
};

} // namespace dao
