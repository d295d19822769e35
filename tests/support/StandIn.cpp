#include "support/StandIn.h"

#include "Classes/SettingsLoader.h"
#include "Classes/VariaveisGlobais.h"
#include "platform/Device.h"
#include "settings/Defaults.h"
#include "settings/DeviceIdentifier.h"

#include <gtest/gtest.h>

void setUpRepresentative(const QString &serviceAddress)
{
    settings::ConfFile file = settings::templateFile(settings::newDeviceIdentifier());
    settings::upgrade(file);
    file.set("lingua", "en_US");
    file.set("webservice", serviceAddress);
    file.set("nome", "Rui Brandão");
    file.set("email", "rui@vendas.example");
    file.set("imagens", platform::device().userDirectory + "/OlvamoImages/");
    file.set("unidadeMedida", "Un");
    for (const char *key : {"iva", "podeAlterarPreco", "podeDefinirDesc", "tabelaPrecos", "podeCriarClientes",
                            "podeAlterarClientes", "podeAlterarCondicoes", "podeReceberEncomendas",
                            "podeReceberModelos", "comOrcamentos", "comMarcacoes", "comStoks", "comVolumes",
                            "tabelaPrecosArt", "podeCriarEncCliInativo", "podeCriarEncComDecimais"})
        file.set(key, "1");
    EXPECT_TRUE(file.save());

    varGlobal().WEBService = QString();
    loadSettings();
}

StandIn::StandIn(backoffice::Book book) : Server(std::move(book))
{
    EXPECT_TRUE(listen());
    setUpRepresentative(address());
}
