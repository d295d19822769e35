/*
 * Connects a synchroniser to the screen: its changes refresh the properties, a stop raises an
 * alert, an offer of documents becomes a question, and the end brings up the report. Confirming
 * that report closes the screen.
 */
#include "views/sync/Sincronizar.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "components/popups/Alerta.h"
#include "settings/Defaults.h"

namespace views {

using synchronisation::Synchroniser;

Sincronizar::Sincronizar(components::Navigator &navigator, bool firstRun)
    : Screen(navigator),
      m_firstRun(firstRun),
      m_offersModelos(varGlobal().podeReceberModelos() != 0),
      m_offersEncomendas(varGlobal().podeReceberEncomendas() != 0),
      m_offersImagens(varGlobal().Imagens() != settings::storageSampleAlbum)
{
    connect(&m_synchroniser, &Synchroniser::changed, this, &View::changed);
    connect(&m_synchroniser, &Synchroniser::stopped, this, &View::alert);
    connect(&m_synchroniser, &Synchroniser::documentsOffered, this, &Sincronizar::offerDocuments);
    connect(&m_synchroniser, &Synchroniser::finished, this, &Sincronizar::showReport);
}

void Sincronizar::creationComplete()
{
    // The log-in starts here and not in the constructor, by which time all the signals are
    // connected.
    if (m_firstRun)
        m_synchroniser.start(Mode::LogIn);
}

void Sincronizar::offerDocuments()
{
    // Builds the callback for either reply, so that cancelling also reaches the synchroniser, as
    // answerDocuments(false).
    const auto answer = [this](bool wanted) {
        return [this, wanted] { m_synchroniser.answerDocuments(wanted); };
    };
    ask(Traduz("trad.msn11"), answer(true)).onCancel(answer(false));
}

void Sincronizar::showReport(const QString &report)
{
    open<components::Alerta>(report, Traduz("trad.ComSucesso"), true).onCommit([this] { pop(); });
}

} // namespace views
