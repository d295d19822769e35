#pragma once

#include "components/Screen.h"
#include "panels/catalogue/ArticleBrowser.h"
#include "views/orders/editor/ArticlePanel.h"
#include "views/orders/editor/HeaderPanel.h"
#include "views/orders/editor/LinesPanel.h"

namespace views {

/// The editor of an order or a quote. It shows one of four panels at a time, and decides the moves between
/// them and when the order is saved or left.
class Encomenda : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(views::HeaderPanel *cabecalho READ cabecalho CONSTANT)
    Q_PROPERTY(views::LinesPanel *linhas READ linhas CONSTANT)
    Q_PROPERTY(views::ArticleBrowser *produtos READ produtos CONSTANT)
    Q_PROPERTY(views::ArticlePanel *produto READ produto NOTIFY changed)
    Q_PROPERTY(Quadro quadroActual MEMBER m_quadroActual NOTIFY changed)
    Q_PROPERTY(bool readOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool offersOptions READ offersOptions NOTIFY changed)
    Q_PROPERTY(bool offersChooserTools READ offersChooserTools NOTIFY changed)
    Q_PROPERTY(bool offersStock READ offersStock NOTIFY changed)
    Q_PROPERTY(bool offersConfirm MEMBER m_offersConfirm NOTIFY changed)

public:
    enum Quadro { PainelCabecalho, PainelLinhas, PainelProdutos, PainelProduto };
    Q_ENUM(Quadro)

    Encomenda(components::Navigator &navigator, const dao::Encomenda &encomenda);

    HeaderPanel *cabecalho() { return &m_cabecalho; }
    LinesPanel *linhas() { return &m_linhas; }
    ArticleBrowser *produtos() { return &m_produtos; }
    /// The article that was opened last; none before the first.
    ArticlePanel *produto() { return m_produto.get(); }

    bool isReadOnly() const { return m_draft.isReadOnly(); }
    QString title() const;
    QString subtitle() const;
    bool offersOptions() const;
    bool offersChooserTools() const;
    bool offersStock() const;

    /// One panel back, and from the header out of the editor.
    void back() override;

    Q_INVOKABLE void butNovoArtigo_clickHandler();
    Q_INVOKABLE void butVerArtigos_clickHandler();
    Q_INVOKABLE void butConfirmar_clickHandler();
    Q_INVOKABLE void butEnviarEmail_clickHandler();
    Q_INVOKABLE void myCB_clickHandler();
    Q_INVOKABLE void listLinhasEnc_clickHandler(int row);
    Q_INVOKABLE void burAdicionarArtLivre_clickHandler();
    Q_INVOKABLE void butConfirmarArt_clickHandler();
    Q_INVOKABLE void butEliminarArt_clickHandler();

private:
    void left() override;

    void goTo(Quadro quadro);
    void leave();
    ArticleBrowser::Options chooserOptions();
    void chooseArticle(const dao::Artigo &artigo);
    void openSelectedLine();
    void openArticle(const orders::LineKey &key, Quadro quadroAnterior);
    void leaveArticle();
    void commitArticle();

    void save();
    void butEliminarEnc_clickHandler();
    /// Says so while the order's upload is under way.
    [[nodiscard]] bool isBeingSent();
    /// These two say so when the order is being sent, or the back office has accepted it meanwhile.
    [[nodiscard]] bool mayChange();
    [[nodiscard]] bool mayDelete();
    [[nodiscard]] bool storeStatus(dao::StatusEncomenda status);

    orders::Draft m_draft;
    HeaderPanel m_cabecalho;
    LinesPanel m_linhas;
    ArticleBrowser m_produtos;
    std::unique_ptr<ArticlePanel> m_produto;
    Quadro m_quadroActual = PainelCabecalho;
    Quadro m_quadroAnterior = PainelCabecalho; ///< Where BACK leads from the chooser or the article.
    /// Started from a visit's catalogue, and no article has been confirmed yet.
    bool m_browsingOnly;
    bool m_offersConfirm = true;
};

} // namespace views
