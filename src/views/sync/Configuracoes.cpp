/*
 * Copies the stored settings into the screen's own fields, and writes them back only through
 * Gravar(). Confirming saves and closes, while validating saves and then calls the back office.
 * The database actions pass callbacks to the exchange functions, since their results come after
 * the handler has returned. Those callbacks hold weak pointers, because the screen may be closed
 * by then.
 */
#include "views/sync/Configuracoes.h"

#include "Classes/Settings.h"
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "catalogue/Pictures.h"
#include "components/popups/Alerta.h"
#include "dao/GlobalDAO.h"
#include "settings/Defaults.h"
#include "sync/DatabaseExchange.h"
#include "sync/LogIn.h"

namespace views {

Configuracoes::Configuracoes(components::Navigator &navigator) : Screen(navigator)
{
    conf::loadForSettingsScreen();
    const auto &global = varGlobal();

    m_lingua.setDados({{"en_US", Traduz("trad.Ingles")},
                       {"de_DE", Traduz("trad.Alemao")},
                       {"fr_FR", Traduz("trad.Frances")},
                       {"pt_BR", Traduz("trad.Portugues")},
                       {"es_ES", Traduz("trad.Espanhol")}});
    // The selection is made by locale name, such as "pt_BR", so the IDs above must keep that
    // language and country form.
    m_lingua.select(Traducoes::locale().name());
    m_webService = global.WEBService();
    m_nome = global.Nome();
    m_email = global.Email();
    m_imagens = global.Imagens();
    m_photoCache = m_imagens == settings::sampleAlbum;
    m_ordemCodigo = global.OrdemCodigo();
    m_detalhesTamanho = global.EncomendasDetalhes() != 0;
}

void Configuracoes::RGImagens_clickHandler(bool photoCache)
{
    m_photoCache = photoCache;
    m_imagens = photoCache ? settings::sampleAlbum : settings::downloadFolder();
    // Assigning the members from C++ does not notify QML, so the signal is needed for the folder
    // field and the choice to follow.
    emit changed();
}

void Configuracoes::butConfirmar_clickHandler()
{
    // The screen closes only after a successful save; otherwise it stays open with what was typed.
    if (Gravar())
        pop();
}

void Configuracoes::butValidar_clickHandler()
{
    Gravar();
    // Validation takes the values in the fields, whether or not Gravar() stored them.
    synchronisation::validate(m_nome, m_email, m_imagens, showOutcome());
}

void Configuracoes::butLimparImgens_clickHandler()
{
    ask(Traduz("trad.LimparImgPergunta"), catalogue::clearPictures);
}

void Configuracoes::butEliminarBD_clickHandler()
{
    varGlobal().SincroFeita = true;
    ask(Traduz("trad.msn4"), dao::GlobalDAO::deleteDatabase);
}

void Configuracoes::butEnviarBD_clickHandler()
{
    const auto [tell, progress] = showExchange();
    synchronisation::sendDatabase(tell, progress);
}

void Configuracoes::butReceberBD_clickHandler()
{
    varGlobal().SincroFeita = true;
    const QString unsent = synchronisation::unsentWork("trad.PorEnviarPerdidos", true);
    // The warning about unsent work follows the question after a blank line, and is left out when
    // there is none. The exchange starts only once the question is confirmed.
    ask(Traduz("trad.msn22") + (unsent.isEmpty() ? "" : "\n\n" + unsent), [this] {
        const auto [tell, progress] = showExchange();
        synchronisation::receiveDatabase(tell, progress);
    });
}

// Returns true only for Saved::Yes. Saved::Failed also raises an alert, while any other result
// returns false without one.
bool Configuracoes::Gravar()
{
    const conf::Saved saved = conf::saveSettingsScreen({.lingua = m_lingua.ID(),
                                                        .webservice = m_webService,
                                                        .nome = m_nome,
                                                        .imagens = m_imagens,
                                                        .email = m_email,
                                                        .ordemCodigo = m_ordemCodigo,
                                                        .detalhesTamanho = m_detalhesTamanho});
    if (saved == conf::Saved::Failed)
        alert(Traduz("trad.ErroGravar"));
    return saved == conf::Saved::Yes;
}

synchronisation::Outcome Configuracoes::showOutcome() const
{
    // The navigator is held weakly: if it is gone when the message arrives, the message is
    // dropped.
    return [navigator = QPointer(&navigator())](const QString &message) {
        if (navigator)
            components::announce(*navigator, message);
    };
}

// Gives the outcome callback first and the progress callback second, and both write the progress
// line through the same lambda. If the screen has been closed, progress lines are ignored, but the
// outcome still reaches the navigator.
std::pair<synchronisation::Outcome, synchronisation::Progress> Configuracoes::showExchange()
{
    const auto show = [screen = QPointer(this)](const QString &line) {
        if (screen) {
            screen->m_progresso = line;
            emit screen->progressChanged();
        }
    };
    return {[show, tell = showOutcome()](const QString &message) {
                // Clearing the line first keeps progresso empty whenever no exchange is running.
                show("");
                tell(message);
            },
            show};
}

} // namespace views
