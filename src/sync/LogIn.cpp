#include "sync/LogIn.h"

#include "Classes/Settings.h"
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/ArtigoDAO.h"
#include "dao/Beside.h"
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/VisitaDAO.h"
#include "services/webservice1/WebService1.h"

#include <QCoreApplication>
#include <QFile>

namespace synchronisation {

namespace {

/// How conf.xml keeps what is not a digit: as it came, or as "NaN". Either is loaded as 0.
enum Form { Character, Number };

struct CodeSetting
{
    int position;
    const char *key;
    Form form;
};

constexpr CodeSetting codeSettings[] = {
    {1, "iva", Character},
    {2, "tipoListProd", Character},
    {3, "podeAlterarPreco", Character},
    {4, "podeDefinirDesc", Character},
    {5, "tabelaPrecos", Number},
    {6, "podeCriarClientes", Character},
    {7, "podeAlterarClientes", Character},
    {8, "podeAlterarCondicoes", Character},
    {9, "podeReceberEncomendas", Number},
    {10, "podeReceberModelos", Number},
    {12, "comOrcamentos", Number},
    {13, "comMarcacoes", Number},
    {14, "comStoks", Number},
    {15, "comVolumes", Number},
    {16, "tabelaPrecosArt", Number},
    {17, "podeCriarEncCliInativo", Number},
    {18, "podeCriarEncComDecimais", Number},
};

} // namespace

QString unsentWork(const char *key, bool onlyIfAny)
{
    QString counts;
    soap::attempt([&] {
        const QList<qsizetype> unsent = {
            dao::ClienteDAO::getNovosClientes().size(), dao::MoradaDAO::getNovasMoradas().size(),
            dao::EncomendaDAO::getCountPorEnviar(), dao::MarcacaoDAO::getNovasMarcacoes().size(),
            dao::VisitaDAO::getCountVisitas()};
        if (onlyIfAny && std::ranges::count(unsent, 0) == unsent.size())
            return;
        counts = Traduz(key);
        for (const qsizetype count : unsent)
            counts = counts.arg(count);
    });
    return counts;
}

LogInAnswer::LogInAnswer(const QString &text)
    : m_code(text.section(';', 0, 0)), m_unit(text.section(';', 1, 1)), m_seasons(text.section(';', 2, 2))
{
}

LogInAnswer::Status LogInAnswer::status() const
{
    return m_code.isEmpty() ? Status() : Status(m_code.front().unicode());
}

bool LogInAnswer::isAccepted() const
{
    return status() == Status::Accepted || status() == Status::NewlyAccepted;
}

QString LogInAnswer::refusalMessage() const
{
    switch (status()) {
    case Status::NotAuthorised:
        return Traduz("trad.msn2");
    case Status::Revoked:
        return m_deletion.isEmpty() ? Traduz("trad.msn2") : Traduz("trad.msn2") + "\n\n" + m_deletion;
    case Status::Locked:
        return Traduz("trad.msn3");
    case Status::Refused5:
        return Traduz("trad.msn25");
    case Status::Refused6:
        return Traduz("trad.msn26");
    default:
        return "";
    }
}

QString LogInAnswer::validationMessage() const
{
    switch (status()) {
    case Status::NotAuthorised:
        return Traduz("trad.msn16");
    case Status::Accepted:
        return Traduz("trad.msn6");
    case Status::Locked:
        return Traduz("trad.msn7");
    case Status::NewlyAccepted:
        return Traduz("trad.msn17");
    default:
        return refusalMessage();
    }
}

void LogInAnswer::enforce()
{
    if (status() != Status::Revoked || !QFile::exists(dao::GlobalDAO::databasePath()))
        return;
    const QString unsent = unsentWork("trad.PorEnviarEliminados");
    dao::GlobalDAO::deleteDatabase();
    m_deletion = Traduz("trad.DadosEliminados") + (unsent.isEmpty() ? "" : ' ' + unsent);
}

void LogInAnswer::store(const std::function<void()> &then) const
{
    const auto done = [then](std::exception_ptr) {
        if (then)
            then();
    };
    QList<settings::Setting> settings;
    for (const auto &[position, key, form] : codeSettings) {
        const QString character = m_code.mid(position, 1);
        const bool isDigit = character >= "0" && character <= "9";
        settings.append({key, isDigit || form == Character ? character : "NaN"});
    }
    settings.append({"unidadeMedida", m_unit});
    if (!conf::saveBackOfficeSettings(settings) || m_seasons.isEmpty())
        return done({});

    // Before whatever the synchronisation stores next. The next log-in brings the seasons again, so a failure
    // here is no reason to stop.
    dao::storeBeside(
        [seasons = m_seasons] {
            try {
                dao::ArtigoDAO::UpdateStatusArtigoEpoca(dao::Artigo::outOfSeason, seasons);
            } catch (const dao::StoreError &) {
            }
        },
        done);
}

void validate(const QString &nome, const QString &email, const QString &imagens, const Outcome &tell)
{
    const auto onResult = [tell](const std::optional<QString> &text) {
        if (!text)
            return tell(Traduz("trad.RespostaInvalida"));
        LogInAnswer answer(*text);
        answer.enforce();
        answer.store([tell, message = answer.validationMessage()] { tell(message); });
    };
    services::WebService1()
        .VerificaLogin(varGlobal().deviceIdentifier(), nome, email, imagens)
        .then(qApp, onResult, [tell](const soap::Fault &fault) { tell(fault.text()); });
}

} // namespace synchronisation
