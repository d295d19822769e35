/*
 * Gives the editor's tests their steps and their stored order. The free functions work on any
 * Driver, so the picture gallery uses them too, and the fixture's methods build on them.
 * storeOrder and change write past the screens, and openStored then opens what they left, so an
 * order has to be stored before it is opened.
 */
#include "OrderEditor.h"

#include "dao/EncomendaLinhaDAO.h"
#include "orders/Draft.h"
#include "orders/Grid.h"

namespace {

const dao::Encomenda newOrder{.cliente = "1001", .Accao = dao::Accao::Inserir};

} // namespace

void openNewOrder(Driver &app)
{
    varGlobal().TipoDossie = dao::TipoDossie::Encomenda;
    app.open(routes::Encomenda, newOrder);
}

void pickArticle(Driver &app, const QString &codigo)
{
    // The search has to narrow the list first, since whatever is then in row 0 is opened.
    app.type("txtFiltroPR", codigo);
    app.tapRow("listProdutos", 0);
}

void pressKeys(Driver &app, const QString &keys)
{
    // "1.5" taps butN1, butNN and butN5; ">" taps butN10.
    for (const QChar key : keys)
        app.tap(key == '>' ? "butN10" : key == '.' ? "butNN" : QString("butN") + key);
}

OrderEditor::OrderEditor()
{
    loadBook();
    startAtHome();
    varGlobal().TipoDossie = dao::TipoDossie::Encomenda;
    varGlobal().catalogo = false;
    varGlobal().EncomendasDetalhes = 0;
}

void OrderEditor::storeOrder()
{
    orders::Draft draft(newOrder);
    orders::Grid grid(draft.lines(), draft.cliente(), backoffice::sample::shirt);
    for (const auto &[cor, tamanho, quantity] :
         {std::tuple{"Blue", "S", 2}, {"Blue", "L", 1}, {"Pink", "M", 4}}) {
        // The colour and the size come before the quantity, which goes to the pair chosen at that
        // moment. Each entry is committed before the next colour is shown.
        grid.showColour(grid.rowOfColour(cor));
        grid.selectSize(grid.rowOfSize(tamanho));
        grid.setQuantity(quantity);
        grid.commit();
    }
    draft.save();
}

void OrderEditor::change(const std::function<void(dao::Encomenda &)> &edit)
{
    dao::Encomenda encomenda = stored();
    edit(encomenda);
    // Replaces the order's own fields; its lines stay as they were stored.
    dao::EncomendaDAO::create(encomenda);
}

void OrderEditor::openStored(dao::Accao accao)
{
    dao::Encomenda encomenda = stored();
    encomenda.Accao = accao;
    open(routes::Encomenda, encomenda);
}

void OrderEditor::openArticle(const QString &codigo)
{
    tap("butNovoArtigo");
    pickArticle(*this, codigo);
}

QString OrderEditor::panel()
{
    QStringList shown = {"PainelCabecalho", "PainelLinhas", "PainelProdutos", "PainelProduto"};
    // Normally one name is left. Two panels shown at once would give both names, so a comparison
    // with one of them fails.
    shown.removeIf([this](const QString &name) { return !isShown(name); });
    return shown.join(' ');
}

QStringList OrderEditor::rows()
{
    const QString list = isShown("listLinhasEnc") ? "listLinhasEnc" : "listLinhasEncTam";
    QStringList found;
    for (int row = 0; row < rowCount(list); ++row)
        found << rowTexts(list, row).join('|');
    return found;
}

QStringList OrderEditor::storedLines()
{
    QStringList found;
    for (const auto &linha : dao::EncomendaLinhaDAO::getAllLinhasEncomendas(1))
        found << QString("%1 %2 %3").arg(linha.cor, linha.tamanho).arg(linha.quantidade).simplified();
    return found;
}
