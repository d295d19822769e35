/*
 * Sets filters and positions in the global state and then pushes a route, so that a list opened
 * from the menu starts from known values. The same state supplies the name and the two flags that
 * the layout reads. On a device without data, the screen first asks for a log-in and leads on to
 * synchronisation, or to the settings when that is cancelled.
 */
#include "app/TamiroHomeView.h"

#include "Classes/Settings.h"
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "platform/Device.h"
#include "views/Routes.h"
#include "views/sync/DemoSincro.h"

#include <QFile>

namespace views {

TamiroHomeView::TamiroHomeView(components::Navigator &navigator) : Screen(navigator)
{
    // A log-in answer may arrive after the synchronisation screen was left.
    varGlobal().comMarcacoes.observe(this, [this] { emit changed(); });
    // Both properties share one signal, so either change makes the layout read both again.
    varGlobal().comOrcamentos.observe(this, [this] { emit changed(); });
}

QString TamiroHomeView::nome() const
{
    return varGlobal().Nome();
}

bool TamiroHomeView::comMarcacoes() const
{
    return varGlobal().comMarcacoes() != 0;
}

bool TamiroHomeView::comOrcamentos() const
{
    return varGlobal().comOrcamentos() != 0;
}

void TamiroHomeView::creationComplete()
{
    // Either is enough to skip the log-in: the flag, set below once the box is answered, or an
    // existing database file.
    if (varGlobal().SincroFeita() || QFile::exists(platform::storagePath("Tamiro.db")))
        return;

    const auto logIn = [this](const QString &nome, const QString &email) {
        // Set before leaving, since going back builds this screen anew and would ask again while
        // there is still no database.
        varGlobal().SincroFeita = true;
        conf::saveRepresentative(nome, email);
        push(routes::Sincronizar, true);
    };
    open<DemoSincro>(logIn).onCancel([this] {
        varGlobal().SincroFeita = true;
        push(routes::Configuracoes);
    });
}

/// Each list is set back to its start before it opens.
void TamiroHomeView::list_clickHandler(Entry val)
{
    auto &global = varGlobal();
    switch (val) {
    case Configuracoes:
        return push(routes::Configuracoes);
    case Sincronizar:
        return push(routes::Sincronizar, false);
    case Clientes:
        global.filtroClientes = "";
        global.indexClientes = 0;
        global.tipoUso = TipoUso::Browse;
        global.filtroZonaCliente = "";
        global.filtroZonaNomeCliente = Traduz("trad.Todos");
        return push(routes::ClientesLista);
    case Artigos:
        global.filtroArtigos = "";
        global.indexArtigos = 0;
        global.filtroArtigosID2 = "";
        global.filtroArtigos2 = "";
        global.IDCatalogo = global.all;
        global.IDFamilia = global.all;
        global.IDFamiliaPai = global.all;
        return push(routes::ArtigosLista);
    case Sair:
        return platform::device().exit();
    case Encomendas:
        return openOrderList(dao::TipoDossie::Encomenda);
    case Marcacoes:
        global.filtroMarcacoes = "0";
        global.filtroMarcacoesNome = Traduz("trad.EmCurso");
        global.indexMarcacoes = 0;
        global.clienteMarcacoes = false;
        return push(routes::MarcacoesLista);
    case Orcamentos:
        return openOrderList(dao::TipoDossie::Orcamento);
    case Visitas:
        global.cliente = std::nullopt;
        global.indexVisitas = 0;
        global.clienteVisitas = false;
        global.AoCliente = false;
        return push(routes::VisitasLista);
    case Analises:
        return push(routes::Analises);
    }
}

void TamiroHomeView::openOrderList(dao::TipoDossie tipo)
{
    // Both kinds share one route, pushed without an argument: the type travels only in the global
    // state, so it has to be set before the push.
    auto &global = varGlobal();
    global.filtroEncomendas = "";
    global.indexEncomendas = 0;
    global.TipoDossie = tipo;
    global.IDCatalogo = global.all;
    global.IDFamilia = global.all;
    push(routes::EncomendaLista);
}

} // namespace views
