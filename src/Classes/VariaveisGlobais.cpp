#include "Classes/VariaveisGlobais.h"

#include "platform/Device.h"
#include "settings/DeviceIdentifier.h"

VariaveisGlobais &VariaveisGlobais::getInstance()
{
    static VariaveisGlobais instance;
    return instance;
}

void VariaveisGlobais::reset()
{
    VariaveisGlobais *instance = &getInstance();
    std::destroy_at(instance);
    new (instance) VariaveisGlobais;
}

QString VariaveisGlobais::deviceIdentifier() const
{
    return platform::isIos() ? MAC() : settings::hardwareIdentifier();
}

bool VariaveisGlobais::isConfigured() const
{
    return !Nome().isEmpty() && !Email().isEmpty() && !Imagens().isEmpty();
}
