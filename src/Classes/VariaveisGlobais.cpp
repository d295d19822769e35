/*
 * Keeps the one shared instance and answers questions that combine several of its fields. reset()
 * rebuilds the object at the same address, so a reference from varGlobal() still reaches the live
 * object afterwards, with its initial values.
 */
#include "Classes/VariaveisGlobais.h"

#include "Classes/Settings.h"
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

QString VariaveisGlobais::deviceIdentifier()
{
    if (platform::isIos())
        return MAC();
    const QString hardware = settings::hardwareIdentifier();
    return hardware.isEmpty() ? conf::ownDeviceIdentifier() : hardware;
}

bool VariaveisGlobais::isConfigured() const
{
    return !Nome().isEmpty() && !Email().isEmpty() && !Imagens().isEmpty();
}
