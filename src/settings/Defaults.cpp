#include "settings/Defaults.h"

#include "platform/Device.h"

namespace settings {
namespace {

/// The keys that came with one version; a file that lacks `marker` is older than that version.
struct UpgradeStep
{
    QString marker;
    QList<Setting> added;
};

const QList<UpgradeStep> upgradeSteps = {
    {"versao", {{"versao", "1.2.1"}, {"podeAlterarPreco", "0"}, {"podeDefinirDesc", ""}}},
    {"unidadeMedida", {{"unidadeMedida", ""}}},
    {"podeCriarClientes",
     {{"podeCriarClientes", "0"}, {"podeAlterarClientes", "0"}, {"podeAlterarCondicoes", "0"}}},
    {"podeReceberEncomendas", {{"podeReceberEncomendas", "0"}, {"podeReceberModelos", "0"}}},
    {"tabelaPrecos", {{"tabelaPrecos", "0"}}},
    {"comOrcamentos", {{"comOrcamentos", "1"}, {"tipoApresentacaoArt", "1"}}},
    {"ordemArtigos", {{"ordemArtigos", "1"}, {"encomendasDetalhes", "0"}, {"comMarcacoes", "1"}}},
    {"comStoks", {{"comStoks", "0"}, {"comVolumes", "0"}}},
    {"tabelaPrecosArt", {{"tabelaPrecosArt", "0"}}},
    {"podeCriarEncComDecimais", {{"podeCriarEncCliInativo", "0"}, {"podeCriarEncComDecimais", "0"}}},
};

} // namespace

QString downloadFolder()
{
    return platform::device().sharedFoldersWritable ? "//mnt/sdcard/OlvamoImages/" : ownImagesFolder;
}

QString newImagesFolder(const QString &photoCache)
{
    if (platform::isIos())
        return "LOCAL";
    return platform::device().sharedFoldersWritable ? photoCache : ownImagesFolder;
}

QString fallbackServiceAddress()
{
    return OLVAMO_FALLBACK_ADDRESS;
}

ConfFile templateFile(const QString &identifier)
{
    return ConfFile({
        {"lingua", "pt_BR"},
        {"webservice", OLVAMO_SERVICE_ADDRESS},
        {"nome", ""},
        {"proxNumEnc", identifier},
        {"imagens", newImagesFolder(sampleAlbum)},
        {"email", ""},
        {"iva", "0"},
        {"tipoListProd", "0"},
        {"versao", "1.5.1"},
        {"podeAlterarPreco", "0"},
        {"podeDefinirDesc", "0"},
        {"unidadeMedida", ""},
        {"podeCriarClientes", ""},
        {"podeAlterarClientes", ""},
        {"podeAlterarCondicoes", ""},
        {"podeReceberEncomendas", ""},
        {"podeReceberModelos", ""},
        {"tabelaPrecos", "0"},
        {"comOrcamentos", "1"},
        {"tipoApresentacaoArt", "0"},
        {"ordemArtigos", "0"},
        {"encomendasDetalhes", "1"},
        {"comStoks", "0"},
        {"comVolumes", "0"},
        {"podeCriarEncCliInativo", "0"},
        {"podeCriarEncComDecimais", "0"},
    });
}

ConfFile reducedFile(const QString &identifier)
{
    return ConfFile({
        {"lingua", "en_US"},
        {"webservice", OLVAMO_SERVICE_ADDRESS},
        {"nome", ""},
        {"proxNumEnc", identifier},
        {"imagens", newImagesFolder(storageSampleAlbum)},
        {"email", ""},
        {"iva", ""},
    });
}

bool upgrade(ConfFile &file)
{
    bool outdated = false;
    for (const auto &[marker, added] : upgradeSteps) {
        outdated = outdated || !file.contains(marker);
        if (!outdated)
            continue;
        for (const auto &[key, value] : added) {
            file.append(key);
            file.set(key, value);
        }
    }
    return outdated;
}

} // namespace settings
