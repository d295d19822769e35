#include "Classes/VariaveisGlobais.h"
#include "Screens.h"
#include "Stores.h"
#include "dao/ArtigoDAO.h"
#include "dao/EncomendaDAO.h"
#include "orders/Draft.h"
#include "orders/Grid.h"

using namespace bench;
using benchmark::State;

namespace {

constexpr int lineCount = 500;
/// Keys are typed many in a row, so each may take only a small part of a frame.
constexpr std::chrono::milliseconds keyLimit{5};

/// Stores a released order with every colour and size of as many shirts as it takes.
dao::Encomenda storeLongOrder()
{
    orders::Draft draft({.cliente = backoffice::sample::client, .Accao = dao::Accao::Inserir});
    const auto isFull = [&draft] { return draft.lines().linhas().size() >= lineCount; };
    const QStringList codigos = dao::ArtigoDAO::getCodigosArtigos({.texto = "Shirt", .ordemCodigo = true});
    for (auto codigo = codigos.begin(); !isFull(); ++codigo) {
        orders::Grid grid(draft.lines(), draft.cliente(), *codigo);
        for (int colour = 0; colour < grid.cores().size(); ++colour) {
            grid.showColour(colour);
            for (int size = 0; size < grid.tamanhos().size() && !isFull(); ++size) {
                grid.selectSize(size);
                grid.setQuantity(size + 1);
                grid.commit();
            }
        }
    }
    draft.save();
    draft.setStatus(dao::StatusEncomenda::Released);
    return draft.header();
}

/// Times one touch in the editor of the long order, after the touches that lead there from its header.
void measureEditor(State &state, const Steps &arrive, const Steps &act,
                   std::chrono::milliseconds limit = screenLimit)
{
    useLargeStore();
    const dao::Encomenda order = storeLongOrder();
    const auto openOrder = [&](Driver &app) {
        app.open(routes::Encomenda, order);
        arrive(app);
    };
    measureScreen(state, openOrder, act, limit);
    dao::EncomendaDAO::EliminaEncomenda(order.nEncomenda);
}

void stay(Driver &) {}

Steps touch(const char *name)
{
    return [name](Driver &app) { app.tap(name); };
}

void openFirstLine(Driver &app)
{
    app.tapRow(varGlobal().EncomendasDetalhes() == 0 ? "listLinhasEnc" : "listLinhasEncTam", 0);
}

void enterQuantity(Driver &app)
{
    app.tap("butVerArtigos");
    openFirstLine(app);
    app.tap("butN2");
}

void longOrderOpens(State &state)
{
    useLargeStore();
    const dao::Encomenda order = storeLongOrder();
    measureScreen(state, stay, [&order](Driver &app) { app.open(routes::Encomenda, order); });
    dao::EncomendaDAO::EliminaEncomenda(order.nEncomenda);
}
BENCHMARK(longOrderOpens)->Apply(runs<9>);

void longOrderShowsItsLines(State &state)
{
    measureEditor(state, stay, touch("butVerArtigos"));
}
BENCHMARK(longOrderShowsItsLines)->Apply(runs<9>);

void longOrderChooserOpens(State &state)
{
    measureEditor(state, stay, touch("butNovoArtigo"));
}
BENCHMARK(longOrderChooserOpens)->Apply(runs<9>);

void longOrderArticleOpens(State &state)
{
    measureEditor(state, touch("butVerArtigos"), openFirstLine);
}
BENCHMARK(longOrderArticleOpens)->Apply(runs<9>);

void longOrderKeypadKey(State &state)
{
    measureEditor(state, enterQuantity, touch("butN5"), keyLimit);
}
BENCHMARK(longOrderKeypadKey)->Apply(runs<15>);

/// The next key at the last size, where it also puts the colour into the order.
void longOrderKeypadNextColour(State &state)
{
    const auto reachLastSize = [](Driver &app) {
        enterQuantity(app);
        app.tapRow("listTamanhos", app.rowCount("listTamanhos") - 1);
    };
    measureEditor(state, reachLastSize, touch("butN10"), keyLimit);
}
BENCHMARK(longOrderKeypadNextColour)->Apply(runs<15>);

void longOrderConfirmsAnArticle(State &state)
{
    measureEditor(state, enterQuantity, touch("butConfirmarArt"));
}
BENCHMARK(longOrderConfirmsAnArticle)->Apply(runs<9>);

/// Up to the screen that the editor was opened from.
void longOrderIsSaved(State &state)
{
    measureEditor(state, stay, touch("butConfirmar"));
}
BENCHMARK(longOrderIsSaved)->Apply(runs<9>);

} // namespace
