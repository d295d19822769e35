#include "services/soap/Fault.h"

#include "Classes/Traducoes.h"

namespace soap {

Fault Fault::connection(const QString &detail)
{
    return {Traduz("trad.FalhaLigacao"), detail};
}

Fault Fault::badAnswer(const QString &detail)
{
    return {Traduz("trad.RespostaInvalida"), detail};
}

} // namespace soap
