/*
 * Makes faults and puts them into words. Away from the window's thread a fault carries only the
 * keys of its texts, and `inOurWords` has to be called on that thread before it is shown.
 */
#include "services/soap/Fault.h"

#include "services/soap/Messages.h"

#include <QCoreApplication>
#include <QThread>

namespace soap {

Fault Fault::connection(const QString &failure, const QString &detail)
{
    return {failure, detail};
}

namespace {

/// Texts are looked up in the settings and the global state, which belong to the window's thread.
bool onWindowThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

Fault Fault::badAnswer(const QString &detail)
{
    Fault fault{{}, detail};
    fault.stringKey = "trad.RespostaInvalida";
    // Without an application object no thread counts as the window's, and the key is kept.
    return onWindowThread() ? fault.inOurWords() : fault;
}

Fault Fault::badAnswer(const char *detailKey, const QString &argument)
{
    Fault fault;
    fault.stringKey = "trad.RespostaInvalida";
    fault.detailKey = detailKey;
    fault.detailArgument = argument;
    return onWindowThread() ? fault.inOurWords() : fault;
}

Fault &Fault::inOurWords()
{
    // The key is cleared as it is used, so a second call changes nothing.
    if (stringKey)
        faultString = message(std::exchange(stringKey, nullptr));
    if (detailKey) {
        const QString detail = message(std::exchange(detailKey, nullptr));
        faultDetail = detailArgument.isNull() ? detail : detail.arg(detailArgument);
    }
    return *this;
}

std::optional<Fault> attempt(const std::function<void()> &step)
{
    try {
        step();
        return {};
    } catch (const Fault &fault) {
        // A `Fault` is no `std::exception`, so it needs a handler of its own. Exceptions of other
        // types pass through.
        return fault;
    } catch (const std::exception &error) {
        return Fault{message("trad.RespostaNaoGravada"), troubleWith(error)};
    }
}

} // namespace soap
