/*
 * Edits a copy of the current appointment, filled with the current client, and stores it on
 * request. The constructor loads the subjects, gives an undated new appointment its defaults, and
 * only then fills the time combos from the record. Handlers change the copy alone until Gravar()
 * stores it, while a detour to the client chooser or the order editor first puts the copy back
 * into the global state. Saving, cloning and deleting are refused while the appointment is being
 * sent.
 */
#include "views/agenda/appointments/Marcacao.h"

#include "agenda/Times.h"
#include "components/popups/OptionsMenu.h"
#include "dao/AssuntoDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/UnderWay.h"
#include "dao/records/Texts.h"
#include "platform/Device.h"
#include "views/NewOrder.h"
#include "views/agenda/CurrentClient.h"
#include "views/agenda/StoredDate.h"
#include "views/agenda/appointments/AdicionarAssunto.h"

namespace views {
namespace {

using components::Choice;

// Times are counted in minutes from midnight: 9 * 60 = 540, and the usual duration gives an end of
// 540 + 15 = 555.
constexpr int usualStart = 9 * 60;
constexpr int usualDuration = 15;

Choice startChoice(int inicio, const QString &hinicio)
{
    return {QString::number(inicio), hinicio + " h"};
}

} // namespace

Marcacao::Marcacao(components::Navigator &navigator)
    : Screen(navigator),
      m_marcacao(withCurrentClient(varGlobal().marcacao().value())),
      m_clientFixed(varGlobal().clienteMarcacoes())
{
    // Must come before the defaults, which take the first entry of the subject combo.
    setUpSubjects();
    // A new appointment has no date until it is first shown.
    if (isNew() && m_marcacao.data.isEmpty()) {
        m_marcacao.data = formats::paddedDate(platform::today());
        m_marcacao.inicio = usualStart;
        m_marcacao.hinicio = agenda::clockText(usualStart);
        m_marcacao.duracao = usualDuration;
        // With no subjects stored, value(0) yields an empty choice, so the text stays empty and
        // the subject number becomes 0.
        takeSubject(m_cboAssunto.dados().value(0));
    }
    // Follows the defaults because both combos are set from the record's start and duration.
    setUpTimes();
    // A type held in the global state wins over the one in the record.
    if (varGlobal().TipoMarcacao() != dao::Marcacao::noType)
        m_marcacao.tipo = varGlobal().TipoMarcacao();
}

QString Marcacao::title() const
{
    return m_clientFixed ? titleWithClient(Traduz("trad.Marcacao")) : "Marcação";
}

QString Marcacao::data() const
{
    return dateText(m_marcacao.data);
}

void Marcacao::butClientes_clickHandler()
{
    // Keeps unsaved edits where the constructor reads them, so that an editor built afterwards
    // starts from them.
    varGlobal().marcacao = m_marcacao;
    push(routes::MarcacaoClientes);
}

void Marcacao::txtData_clickHandler()
{
    pickDate(*this, m_marcacao.data);
}

void Marcacao::tipo_clickHandler(int tipo)
{
    m_marcacao.tipo = tipo;
    varGlobal().TipoMarcacao = tipo;
    emit changed();
}

void Marcacao::chkConcluir_clickHandler()
{
    m_marcacao.estado = isConcluded() ? dao::Estado::InProgress : dao::Estado::Concluded;
    emit changed();
}

void Marcacao::butOk_clickHandler()
{
    if (Gravar())
        pop();
}

void Marcacao::myCB_clickHandler()
{
    const auto add = [this] {
        open<AdicionarAssunto>(dao::Accao::Inserir, "", std::bind_front(&Marcacao::addSubject, this));
    };
    const auto change = [this] {
        open<AdicionarAssunto>(dao::Accao::Alterar, m_cboAssunto.text(),
                               std::bind_front(&Marcacao::changeSubject, this));
    };
    open<components::OptionsMenu>(components::OptionsMenu::Entries{
        {"butEncomenda", Traduz("trad.NovaEncomenda"), "shopping_cart",
         [this] { newOrder(dao::TipoDossie::Encomenda); }},
        {"butOrcamento", Traduz("trad.NovoOrcamento"), "request_quote",
         [this] { newOrder(dao::TipoDossie::Orcamento); }, varGlobal().comOrcamentos() != 0},
        {"butAdicionaAss", Traduz("trad.NovoAssunto"), "playlist_add", add},
        {"butEditar", Traduz("trad.EditarAssunto"), "edit", change, !m_cboAssunto.ID().isEmpty()},
        {"butClonar", Traduz("trad.AgendarNovaMarcacao"), "content_copy", [this] { clone(); }},
        {.name = "butEliminar",
         .caption = Traduz("trad.Eliminar"),
         .glyph = "delete",
         .action = [this] { remove(); },
         .destructive = true},
    });
}

void Marcacao::setUpTimes()
{
    QList<Choice> starts;
    for (const int inicio : agenda::startTimes())
        starts << startChoice(inicio, agenda::clockText(inicio));
    m_cboinicio.setDados(starts);
    // The entry is built from the record's own start and text, not looked up among the offered
    // start times.
    m_cboinicio.show(startChoice(m_marcacao.inicio, m_marcacao.hinicio));
    m_cboinicio.onChoice([this] {
        m_marcacao.inicio = m_cboinicio.ID().toInt();
        m_marcacao.hinicio = agenda::clockText(m_marcacao.inicio);
    });

    QList<Choice> durations;
    for (const int duracao : agenda::durations())
        durations << Choice{QString::number(duracao), agenda::durationText(duracao)};
    m_cboDuracao.setDados(durations);
    m_cboDuracao.select(QString::number(m_marcacao.duracao));
    m_cboDuracao.onChoice([this] { m_marcacao.duracao = m_cboDuracao.ID().toInt(); });
}

void Marcacao::setUpSubjects()
{
    loadSubjects();
    // The text comes from the record itself, so it doesn't depend on the subject still being in
    // the loaded list.
    if (!m_marcacao.assunto.isEmpty())
        m_cboAssunto.show({QString::number(m_marcacao.assuntoID), m_marcacao.assunto});
    m_cboAssunto.onChoice([this] { takeSubject({m_cboAssunto.ID(), m_cboAssunto.text()}); });
}

void Marcacao::loadSubjects()
{
    m_cboAssunto.setDados(components::choicesOf(dao::AssuntoDAO::getAllAssuntos()));
}

// Keeps record and combo in step; an empty choice clears the text and turns the number into 0.
void Marcacao::takeSubject(const Choice &subject)
{
    m_marcacao.assunto = subject.text;
    m_marcacao.assuntoID = subject.ID.toInt();
    m_cboAssunto.show(subject);
}

bool Marcacao::addSubject(const QString &descricao)
{
    // Empty text counts as success, so the popup closes with nothing stored. Otherwise the result
    // of trySave decides whether it stays open.
    return descricao.isEmpty() || trySave([&] {
               dao::AssuntoDAO::create({.ID = dao::AssuntoDAO::proximoID(), .Descricao = descricao});
               loadSubjects();
               // The new subject, or the one that had this description already.
               const auto subject = std::ranges::find(m_cboAssunto.dados(), descricao, &Choice::text);
               if (subject != m_cboAssunto.dados().end())
                   takeSubject(*subject);
           });
}

bool Marcacao::changeSubject(const QString &descricao)
{
    return trySave([&] {
        if (descricao.isEmpty()) {
            // Removal needs the combo's ID, so it has to run before takeSubject() clears it.
            dao::AssuntoDAO::removeAssunto(m_cboAssunto.ID());
            takeSubject({});
        } else {
            dao::AssuntoDAO::alteraDescricao(m_cboAssunto.ID(), descricao);
            takeSubject({m_cboAssunto.ID(), descricao});
        }
        loadSubjects();
    });
}

bool Marcacao::isBeingSent()
{
    // A new appointment gets its number only when stored, so there is nothing to look up for it
    // yet.
    const bool sending =
        !isNew() && dao::isBeingSent(dao::Uploading::Marcacao, QString::number(m_marcacao.id));
    if (sending)
        alert(Traduz("trad.MarcacaoEmEnvio"));
    return sending;
}

std::optional<dao::Marcacao> Marcacao::Gravar()
{
    if (isBeingSent())
        return std::nullopt;
    // Works on a second copy, so a failed save leaves the editor's record as it was.
    dao::Marcacao marcacao = dao::withEmptyTexts(m_marcacao);
    marcacao.fim = marcacao.inicio + marcacao.duracao;
    marcacao.hfim = agenda::clockText(marcacao.fim);
    // An appointment already marked new stays new when edited again; only one that isn't new is
    // marked as changed, so the two flags are never both set.
    marcacao.novo = isNew() || marcacao.novo;
    marcacao.alterado = !marcacao.novo;
    const bool saved = trySave([&] {
        // Only a new appointment draws a number; an existing one is passed to create() under the
        // number it has.
        if (isNew())
            marcacao.id = dao::MarcacaoDAO::proximoID();
        dao::MarcacaoDAO::create(marcacao);
    });
    return saved ? std::optional(marcacao) : std::nullopt;
}

void Marcacao::clone()
{
    // The clone screen receives the record as stored, with its number and computed end, and opens
    // only if saving succeeded.
    if (const auto saved = Gravar())
        replace(routes::MarcacaoClone, *saved);
}

void Marcacao::remove()
{
    if (isBeingSent())
        return;
    // Read again, for an answer of the back office may have accepted it since the editor was opened, and
    // would bring it back.
    const auto stored = dao::MarcacaoDAO::getMarcacao(m_marcacao.id);
    // The stored flag outranks the copy's: if the copy says new but the stored record no longer
    // does, deletion is refused. The copy decides only when nothing is stored.
    if (!(stored ? stored->novo : m_marcacao.novo))
        return alert(Traduz("trad.msn12"));
    if (trySave([this] { dao::MarcacaoDAO::EliminarMarcacao(m_marcacao.id); }))
        pop();
}

void Marcacao::newOrder(dao::TipoDossie tipo)
{
    if (!confirmCurrentClient(*this))
        return;
    // Set before the order editor opens, so the unsaved edits are in the global state by then.
    varGlobal().marcacao = m_marcacao;
    varGlobal().IDVisita = 0;
    startOrder(*this, currentClient(), tipo);
}

} // namespace views
