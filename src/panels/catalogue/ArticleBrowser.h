#pragma once

#include "catalogue/Browsing.h"
#include "components/RecordList.h"
#include "components/View.h"

namespace views {

/// Browsing articles as a list or as picture pages, for the article screen and the order editor. It is a
/// member of a screen, drawn by `ArticleBrowserView` with `ArticleSearchBar`, `PresentationButton` and, if
/// wanted, `MarkButtons`. It is empty until `open` is called.
class ArticleBrowser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of a screen")
    Q_PROPERTY(QAbstractListModel *artigos READ artigos CONSTANT)
    Q_PROPERTY(QAbstractListModel *relacionados READ relacionados CONSTANT)
    Q_PROPERTY(bool animated READ isAnimated CONSTANT)
    Q_PROPERTY(bool catalogo READ catalogo NOTIFY changed)
    Q_PROPERTY(QString texto READ texto NOTIFY changed)
    Q_PROPERTY(QString descricaoFiltro MEMBER m_descricaoFiltro NOTIFY changed)
    Q_PROPERTY(bool filNovidade READ filNovidade NOTIFY changed)
    Q_PROPERTY(bool filPromocao READ filPromocao NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The article on the page.
    Q_PROPERTY(QString codigo READ codigo NOTIFY changed)
    Q_PROPERTY(QString refDescricao READ refDescricao NOTIFY changed)
    Q_PROPERTY(QString preco READ preco NOTIFY changed)
    Q_PROPERTY(bool novidade READ novidade NOTIFY changed)
    Q_PROPERTY(bool promocao READ promocao NOTIFY changed)
    Q_PROPERTY(int pictureCount READ pictureCount NOTIFY changed)
    Q_PROPERTY(int shownPicture MEMBER m_shownPicture NOTIFY changed)

public:
    struct Options
    {
        /// The price table to show; no prices without one.
        std::optional<int> tabelaPrecos;
        /// Keeps the search text and the family in the global state, and starts from them.
        bool remembersSearch = false;
        std::function<void(const dao::Artigo &)> rowTapped;
        std::function<void(const dao::Artigo &)> pictureTapped;
    };

    ArticleBrowser(components::View &owner, Options options);

    /// Runs the search as it stands, and goes to the remembered position.
    void open();

    QAbstractListModel *artigos() { return &m_artigos; }
    QAbstractListModel *relacionados() { return &m_relacionados; }
    bool isAnimated() const { return m_owner.isAnimated(); }
    bool catalogo() const;
    QString texto() const { return m_browsing.search().texto; }
    bool filNovidade() const { return m_browsing.search().marks.novidade; }
    bool filPromocao() const { return m_browsing.search().marks.promocao; }
    int index() const { return m_browsing.index(); }
    int count() const { return m_artigos.rowCount(); }
    QString codigo() const { return page() ? page()->artigo.codigo : ""; }
    QString refDescricao() const { return page() ? codigo() + " - " + page()->artigo.descricao : ""; }
    QString preco() const { return page() ? priceOf(page()->artigo) : ""; }
    bool novidade() const { return page() && page()->artigo.novidade; }
    bool promocao() const { return page() && page()->artigo.promocao; }
    int pictureCount() const { return page() ? page()->pictureCount : 0; }

    Q_INVOKABLE void txtFiltro_changeHandler(const QString &text);
    Q_INVOKABLE void butCatalogos_clickHandler();
    Q_INVOKABLE void butListCat_clickHandler();
    Q_INVOKABLE void chkNovidade_clickHandler();
    Q_INVOKABLE void chkPromocao_clickHandler();
    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void targetImage_clickHandler();
    Q_INVOKABLE void listRelacionados_clickHandler(int row);
    /// For the arrows, the swipes and the strip.
    Q_INVOKABLE void turnTo(int position);

signals:
    void changed();

private:
    const std::optional<catalogue::Page> &page() const { return m_browsing.page(); }
    QString priceOf(const dao::Artigo &artigo) const;
    void defineRows();
    /// The stored article of a row. A row reads several of its roles in a row, so the last one is kept
    /// until the next search.
    const dao::Artigo &rowArticle(const QString &codigo) const;
    /// Runs the search with one change, and goes to the first article.
    void narrow(const std::function<void(catalogue::Search &)> &change);
    void run(const catalogue::Search &search, int position);
    void showPage();

    components::View &m_owner;
    Options m_options;
    catalogue::Browsing m_browsing;
    components::RecordList<QString> m_artigos;
    components::RecordList<dao::Artigo> m_relacionados;
    mutable std::optional<std::pair<QString, dao::Artigo>> m_rowArticle;
    QString m_descricaoFiltro;
    int m_shownPicture = 0;
};

} // namespace views
