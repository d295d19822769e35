/*
 * Takes one procedure at a time from its start to its end, and turns its signals into a state and
 * a status text. start() makes a fresh Procedure: a run for the pictures goes straight to the
 * download, any other logs in first, and proceed() picks the work once the answer is stored.
 * enter() alone changes the state, and hands the text to m_line, whose callback sets m_status and
 * emits changed(). A general run stops in Asking until answerDocuments() ends or extends it.
 */
#include "sync/Synchroniser.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "sync/Downloads.h"
#include "sync/ImageDownload.h"
#include "sync/LogIn.h"
#include "sync/ReceivedOrders.h"
#include "sync/Uploads.h"

namespace synchronisation {

Synchroniser::Synchroniser()
    : m_service(std::make_shared<services::WebService1>()), m_line([this](const QString &line) {
          m_status = line;
          emit changed();
      })
{
}

Synchroniser::~Synchroniser()
{
    abandon();
}

void Synchroniser::abandon()
{
    if (m_procedure)
        m_procedure->abandon();
}

void Synchroniser::start(Mode mode)
{
    // An open documents question blocks a new start too, although isBusy() is false then.
    if (m_state != State::Waiting)
        return;
    if (!varGlobal().isConfigured())
        return emit stopped(Traduz("trad.msn1"));

    // Set before beginProcedure(), whose enter() already reads it.
    m_saysWaits = mode != Mode::Images;
    beginProcedure();
    m_procedure->attempt([&] { mode == Mode::Images ? fetchImages() : logIn(mode); });
}

void Synchroniser::answerDocuments(bool wanted)
{
    if (m_state != State::Asking)
        return;
    if (!wanted)
        return m_procedure->finish();
    // The text stays as it is, but say() had stopped the clock, so telling the same line starts
    // the count of seconds again.
    enter(State::Working, m_line.told());
    downloadDocuments(*m_procedure);
}

void Synchroniser::beginProcedure()
{
    abandon();
    m_procedure = std::make_shared<Procedure>(m_service);
    // A line keeps the present state, so one that comes while the question is open does not close
    // it.
    for (const auto signal : {&Procedure::lineReported, &Procedure::progressed})
        connect(m_procedure.get(), signal, this, [this](const QString &line) { enter(m_state, line); });
    // Waiting is entered before the signal goes out, so that a slot may call start() at once
    // without being turned away.
    connect(m_procedure.get(), &Procedure::finished, this, [this](const QString &report) {
        enter(State::Waiting, Traduz("trad.SincronizacaoConcluida"));
        emit finished(report);
    });
    connect(m_procedure.get(), &Procedure::failed, this, [this](const QString &message) {
        enter(State::Waiting, m_line.told());
        if (!message.isEmpty())
            emit stopped(message);
    });
    m_imageStatus.clear();
    enter(State::Working, "");
}

void Synchroniser::logIn(Mode mode)
{
    const auto &global = varGlobal();
    Procedure &procedure = *m_procedure;
    const auto call =
        m_service->VerificaLogin(procedure.device(), global.Nome(), global.Email(), global.Imagens());
    // The reference stays valid because the fault handler that await() adds to the same call holds
    // the procedure.
    procedure.await(call, [this, &procedure, mode](const std::optional<QString> &text) {
        LogInAnswer answer(text.value_or(""));
        answer.enforce();
        if (!answer.isAccepted())
            return procedure.fail(answer.refusalMessage());
        answer.store([this, self = procedure.shared_from_this(), mode] {
            if (!self->isAbandoned()) // Or this object may be gone.
                self->attempt([&] { proceed(mode); });
        });
    });
}

void Synchroniser::proceed(Mode mode)
{
    Procedure &procedure = *m_procedure;
    const auto finish = [&procedure] { procedure.finish(); };
    switch (mode) {
    case Mode::General:
        // The count is set before the work starts, so that no line comes ahead of it.
        procedure.expectLines(uploadLines + generalDataLines, [this] {
            enter(State::Asking, "");
            emit documentsOffered();
        });
        // The back office takes the new clients before it sends the clients back, so that it sends them
        // with what it gave them.
        return upload(procedure, [&procedure] { downloadGeneralData(procedure); });
    case Mode::Articles:
        procedure.expectLines(articleDataLines, finish);
        return downloadArticleData(procedure);
    case Mode::Orders:
        procedure.expectLines(receivedOrdersLines, finish);
        return receiveOrders(procedure);
    // A mere log-in ends here, without finished().
    default:
        return enter(State::Waiting, m_line.told());
    }
}

void Synchroniser::fetchImages()
{
    const auto onRequest = [this](const QString &codigo) {
        m_imageStatus = Traduz("trad.Artigo") + " : " + codigo;
        emit changed();
    };
    const auto onDone = [this](int unwritten) {
        m_imageStatus = Traduz(unwritten > 0 ? "trad.ImagensNaoGravadas" : "trad.SincronizacaoConcluida");
        enter(State::Waiting, m_line.told());
    };
    downloadImages(*m_procedure, {onRequest, onDone});
}

void Synchroniser::enter(State state, const QString &status)
{
    m_state = state;
    // Only tell() starts the clock; say() stops it, or the seconds would run on over an end text
    // or the open question.
    if (state == State::Working && m_saysWaits)
        return m_line.tell(status);
    m_line.say(status);
}

} // namespace synchronisation
