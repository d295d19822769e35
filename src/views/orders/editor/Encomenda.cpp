/*
 * Runs the order editor as one screen that moves between header, lines, article chooser and a
 * single article. The panels share one draft, and goTo() refreshes what a panel derives from it
 * before showing that panel. An article's input enters the draft through commitArticle(), and
 * save() stores the draft. Changes to the stored order first pass mayChange() or mayDelete(),
 * because it may be sent while the editor is open.
 */
#include "views/orders/editor/Encomenda.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "components/popups/OptionsMenu.h"
#include "views/orders/editor/OrderEmail.h"

namespace views {
namespace {

using enum dao::StatusEncomenda;

bool isOrder()
{
    return varGlobal().TipoDossie() == dao::TipoDossie::Encomenda;
}

} // namespace

// The chooser's options read the client's price table from m_draft, so the draft must be
// initialised before m_produtos. Browsing applies only to an order that is not read-only, and then
// opens the chooser at once.
Encomenda::Encomenda(components::Navigator &navigator, const dao::Encomenda &encomenda)
    : Screen(navigator),
      m_draft(encomenda),
      m_cabecalho(*this, m_draft),
      m_linhas(*this, m_draft),
      m_produtos(*this, chooserOptions()),
      m_browsingOnly(varGlobal().TipoEncConsulta() == 1 && !isReadOnly())
{
    varGlobal().clienteEnc = m_draft.cliente();
    if (m_browsingOnly) {
        varGlobal().catalogo = true;
        butNovoArtigo_clickHandler();
    }
}

// Browsing is a global mode; without this reset the next order opened would start in it too.
void Encomenda::left()
{
    varGlobal().TipoEncConsulta = 0;
}

// In a read-only order an article that has been opened keeps its title here on the other panels as
// well. An order numbered 12 with server number 345 ends in "- 12 (345)", and without a server
// number in "- 12".
QString Encomenda::title() const
{
    if (m_quadroActual == PainelProduto || (m_produto && isReadOnly()))
        return m_produto->title();
    const dao::Encomenda &header = m_draft.header();
    const QString title = (isOrder() ? Traduz("trad.Encomenda") : Traduz("trad.Orcamento")) + " - "
                          + QString::number(header.nEncomenda);
    return header.nServidor == 0 ? title : title + " (" + QString::number(header.nServidor) + ')';
}

QString Encomenda::subtitle() const
{
    const bool onArticle = m_quadroActual == PainelProduto && !m_produto->isFreeText();
    return onArticle ? m_produto->descricao() : m_draft.cliente().nome;
}

// The options work on a stored order that has not been synchronised. While it can be edited they
// are offered only on the header panel.
bool Encomenda::offersOptions() const
{
    return !m_draft.isNew() && !m_draft.header().sincronizada
           && (m_quadroActual == PainelCabecalho || isReadOnly());
}

// A free text article opened from the chooser keeps the chooser's tools, while one opened from the
// lines does not.
bool Encomenda::offersChooserTools() const
{
    return m_quadroActual == PainelProdutos
           || (m_quadroActual == PainelProduto && m_quadroAnterior == PainelProdutos
               && m_produto->isFreeText());
}

bool Encomenda::offersStock() const
{
    return m_quadroActual == PainelProduto && varGlobal().comStoks() != 0;
}

// The lines are refreshed and the totals computed before the signal, so the panel appears with
// current values. Each move offers confirming again; a caller that wants otherwise must clear the
// flag afterwards.
void Encomenda::goTo(Quadro quadro)
{
    if (quadro == PainelLinhas)
        m_linhas.refresh();
    if (quadro == PainelLinhas || quadro == PainelCabecalho)
        m_cabecalho.CalculaValoresCabecalho();
    m_quadroActual = quadro;
    m_offersConfirm = true;
    emit changed();
}

void Encomenda::back()
{
    switch (m_quadroActual) {
    case PainelCabecalho:
        return leave();
    case PainelLinhas:
        return goTo(PainelCabecalho);
    case PainelProdutos:
        // While browsing, the chooser is where the order opened, so going back from it leaves the
        // screen.
        return m_browsingOnly ? leave() : goTo(m_quadroAnterior);
    case PainelProduto:
        return leaveArticle();
    }
}

void Encomenda::leave()
{
    if (m_draft.hasChanges() && !isReadOnly())
        ask(Traduz("trad.msn8"), [this] { pop(); });
    else
        pop();
}

void Encomenda::butNovoArtigo_clickHandler()
{
    m_produtos.open();
    // Kept before goTo() overwrites the current panel, so that back() knows where to return.
    m_quadroAnterior = m_quadroActual;
    goTo(PainelProdutos);
}

// One button with three effects: from the header it shows the lines, and elsewhere it opens the
// selected line or, with none selected, the chooser.
void Encomenda::butVerArtigos_clickHandler()
{
    if (m_quadroActual == PainelCabecalho)
        goTo(PainelLinhas);
    else if (m_linhas.selected())
        openSelectedLine();
    else
        butNovoArtigo_clickHandler();
}

void Encomenda::butConfirmar_clickHandler()
{
    if (m_quadroActual == PainelCabecalho)
        save();
    else
        back();
}

void Encomenda::listLinhasEnc_clickHandler(int row)
{
    m_linhas.select(row);
    openSelectedLine();
}

ArticleBrowser::Options Encomenda::chooserOptions()
{
    const auto choose = [this](const dao::Artigo &artigo) { chooseArticle(artigo); };
    return {.tabelaPrecos = m_draft.cliente().tabpreco, .rowTapped = choose, .pictureTapped = choose};
}

// An article already in the order opens on its existing line, so choosing it again edits that line
// rather than starting a new one.
void Encomenda::chooseArticle(const dao::Artigo &artigo)
{
    if (m_linhas.selectArticle(artigo.codigo))
        openSelectedLine();
    else
        openArticle({artigo.codigo}, PainelProdutos);
}

void Encomenda::burAdicionarArtLivre_clickHandler()
{
    openArticle({m_draft.lines().nextFreeReference()}, PainelProdutos);
}

// Needs a selected line, which the callers make sure of. Leaving the article leads to the chooser
// while browsing, and otherwise to the lines.
void Encomenda::openSelectedLine()
{
    openArticle(m_linhas.selected().value(), m_browsingOnly ? PainelProdutos : PainelLinhas);
}

void Encomenda::openArticle(const orders::LineKey &key, Quadro quadroAnterior)
{
    // The previous panel lasts until no binding reads it.
    const auto previous = std::exchange(m_produto, std::make_unique<ArticlePanel>(*this, m_draft, key));
    m_quadroAnterior = quadroAnterior;
    goTo(PainelProduto);
}

// Returns to the panel the article was opened from and resets the way back to the lines. After an
// article opened from the chooser, the first step back shows the chooser and the next one the
// lines.
void Encomenda::leaveArticle()
{
    goTo(std::exchange(m_quadroAnterior, PainelLinhas));
    // Must come after goTo(), which sets this flag to true; hence also the second signal.
    m_offersConfirm = false;
    emit changed();
}

// Unreadable or negative numbers are reported first, then a free text article without a
// description; either keeps the article open. While browsing, the user is asked before the order
// takes the article, and declining goes back without adding it.
void Encomenda::butConfirmarArt_clickHandler()
{
    if (const auto refusal = m_produto->refusal())
        alert(*refusal);
    else if (m_produto->isFreeText() && m_produto->descricao().isEmpty())
        alert(Traduz("trad.DescricaoObrigatoria"));
    else if (m_browsingOnly)
        ask(Traduz("trad.msn23"), [this] { commitArticle(); }).onCancel([this] { leaveArticle(); });
    else
        commitArticle();
}

void Encomenda::commitArticle()
{
    // The first article confirmed turns browsing into normal editing, so the screen's flag and the
    // global mode are ended together.
    m_browsingOnly = false;
    varGlobal().TipoEncConsulta = 0;
    m_produto->confirm();
    goTo(PainelLinhas);
}

void Encomenda::butEliminarArt_clickHandler()
{
    m_produto->offerRemoval([this] { leaveArticle(); });
}

bool Encomenda::isBeingSent()
{
    // What was typed stays, so that it can be saved once the answer is in.
    const bool sending = m_draft.isBeingSent();
    if (sending)
        alert(isOrder() ? Traduz("trad.EncomendaEmEnvio") : Traduz("trad.OrcamentoEmEnvio"));
    return sending;
}

// An order on its way and one already sent are told apart by their messages, and both refuse the
// change. The message is shown here, so callers need only stop.
bool Encomenda::mayChange()
{
    if (isBeingSent())
        return false;
    const bool sent = m_draft.isSentByNow();
    if (sent)
        alert(Traduz("trad.msn7"));
    return !sent;
}

bool Encomenda::mayDelete()
{
    if (isBeingSent())
        return false;
    const bool sent = m_draft.isSentByNow();
    if (sent)
        alert(isOrder() ? Traduz("trad.msn14") : Traduz("trad.msn15"));
    return !sent;
}

void Encomenda::save()
{
    // If the change is refused or the saving fails, the screen stays open with the input still in
    // the draft.
    if (!mayChange() || !trySave([this] { m_draft.save(); }))
        return;
    // Only an order still in preparation leads to the question whether to release it; any other is
    // finished once saved.
    if (m_draft.header().status != InPreparation)
        return pop();
    const auto release = [this] {
        if (storeStatus(Released))
            pop();
    };
    // Declining closes the screen too, as the order is already saved. It stays open only if the
    // release cannot be stored.
    ask(Traduz("trad.msn24"), release).onCancel([this] { pop(); });
}

// The state is checked again here, since sending may have begun while a question or menu was open.
bool Encomenda::storeStatus(dao::StatusEncomenda status)
{
    return mayChange() && trySave([&] { m_draft.setStatus(status); });
}

void Encomenda::myCB_clickHandler()
{
    // Read when the menu opens, and used both for the check mark and for the status that a tap
    // switches to.
    const bool released = m_draft.header().status == Released;
    open<components::OptionsMenu>(components::OptionsMenu::Entries{
        {.name = "butParaSincro",
         .caption = Traduz("trad.ProntoParaEnviar"),
         .glyph = released ? "check_box" : "check_box_outline_blank",
         .action = [=, this] { std::ignore = storeStatus(released ? InPreparation : Released); }},
        {.name = "butEliminarEnc",
         .caption = Traduz("trad.Eliminar"),
         .glyph = "delete",
         .action = [this] { butEliminarEnc_clickHandler(); },
         .offered = m_quadroActual == PainelCabecalho,
         .destructive = true},
    });
}

void Encomenda::butEliminarEnc_clickHandler()
{
    // Checked before asking, to spare the user a pointless question, and again after the answer,
    // because the order may have been sent in between.
    if (!mayDelete())
        return;
    ask(Traduz("trad.msn13"), [this] {
        // What is typed belongs to an order that is no longer stored: nothing is left to save.
        if (mayDelete() && trySave([this] { m_draft.remove(); }))
            pop();
    });
}

void Encomenda::butEnviarEmail_clickHandler()
{
    offerEmail(*this, navigator(), m_draft);
}

} // namespace views
