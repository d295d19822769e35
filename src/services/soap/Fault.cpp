#include "services/soap/Fault.h"

#include "services/soap/Messages.h"

namespace soap {

Fault Fault::connection(const QString &failure, const QString &detail)
{
    return {failure, detail};
}

Fault Fault::badAnswer(const QString &detail)
{
    return {message("trad.RespostaInvalida"), detail};
}

std::optional<Fault> attempt(const std::function<void()> &step)
{
    try {
        step();
        return {};
    } catch (const Fault &fault) {
        return fault;
    } catch (const std::exception &error) {
        return Fault{message("trad.RespostaNaoGravada"), troubleWith(error)};
    }
}

} // namespace soap
