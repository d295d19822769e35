#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Artigo.h"
#include "dao/records/Cor.h"
#include "dao/records/Tamanho.h"

namespace views {

/// One article with its colours and sizes, and the way to its live stock and its pictures at the back office.
class ArtigoDetails : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString codigo READ codigo CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString preco READ preco CONSTANT)
    Q_PROPERTY(QString observacoes READ observacoes CONSTANT)
    Q_PROPERTY(QAbstractListModel *cores READ cores CONSTANT)
    Q_PROPERTY(QAbstractListModel *tamanhos READ tamanhos CONSTANT)
    Q_PROPERTY(int corRow MEMBER m_corRow NOTIFY changed)
    Q_PROPERTY(int tamanhoRow MEMBER m_tamanhoRow NOTIFY changed)
    Q_PROPERTY(bool offersStock READ offersStock CONSTANT)
    Q_PROPERTY(bool offersPictures READ offersPictures CONSTANT)

public:
    ArtigoDetails(components::Navigator &navigator, const dao::Artigo &artigo);

    QString codigo() const { return m_artigo.codigo; }
    QString title() const;
    /// Empty when the back office lets no price be shown.
    QString preco() const;
    QString observacoes() const { return m_artigo.observacoes; }
    QAbstractListModel *cores() { return &m_cores; }
    QAbstractListModel *tamanhos() { return &m_tamanhos; }
    bool offersStock() const;
    bool offersPictures() const;

    Q_INVOKABLE void butStock_clickHandler();
    Q_INVOKABLE void butSincro_clickHandler();

private:
    dao::Artigo m_artigo;
    components::RecordList<dao::Cor> m_cores;
    components::RecordList<dao::Tamanho> m_tamanhos;
    int m_corRow = 0;
    int m_tamanhoRow = 0;
};

} // namespace views
