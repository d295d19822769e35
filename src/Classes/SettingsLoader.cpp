/*
 * Copies the values of conf.xml into the global state, key by key. loadSettings is the full pass:
 * it runs while the service address is null, lets CriaConf start a new file when there is none,
 * and otherwise upgrades the file before handing the same object to the three group loaders. Those
 * loaders neither read nor save the file, so a caller can use one of them alone on a ConfFile it
 * already holds.
 */
#include "Classes/SettingsLoader.h"

#include "Classes/VariaveisGlobais.h"
#include "settings/Defaults.h"
#include "settings/DeviceIdentifier.h"

namespace {

/// Until the first log-in or the next start, everything not set here keeps its initial value.
void CriaConf()
{
    auto &global = varGlobal();
    global.MAC = settings::newDeviceIdentifier();
    // The template takes the identifier stored just above, so the file and the global state agree
    // on it.
    settings::templateFile(global.MAC()).save();
    global.WEBService = settings::fallbackServiceAddress();
    // Empty name and e-mail keep isConfigured() false until both are filled in.
    global.Nome = "";
    global.Email = "";
    global.Imagens = settings::sampleAlbum;
}

} // namespace

void loadSettings()
{
    auto &global = varGlobal();
    // Only null lets the loading go on: an address that is empty but set also returns here.
    if (!global.WEBService().isNull())
        return;

    auto file = settings::ConfFile::read();
    if (!file)
        return CriaConf();
    if (settings::upgrade(*file))
        file->save();

    loadConnectionSettings(*file);
    loadDisplaySettings(*file);
    loadBackOfficeSettings(*file);
    global.tipoApresentacaoArt = file->number("tipoApresentacaoArt");
    // Every number except 0 selects the picture pages.
    global.catalogo = global.tipoApresentacaoArt() != 0;
}

void loadConnectionSettings(const settings::ConfFile &file)
{
    auto &global = varGlobal();
    global.WEBService = file.text("webservice");
    global.Nome = file.text("nome");
    global.Email = file.text("email");
    global.Imagens = file.text("imagens");
    // The identifier's key is proxNumEnc, and deviceIdentifier() returns this value on iOS.
    global.MAC = file.text("proxNumEnc");
}

void loadDisplaySettings(const settings::ConfFile &file)
{
    // Only the exact text "0" turns the order by code off; an empty text turns it on.
    varGlobal().OrdemCodigo = file.text("ordemArtigos") != "0";
    varGlobal().EncomendasDetalhes = file.number("encomendasDetalhes");
}

void loadBackOfficeSettings(const settings::ConfFile &file)
{
    auto &global = varGlobal();
    global.ClienteTipoFiltro = file.number("iva");
    global.TipoListaProd = file.number("tipoListProd");
    global.podeAlterarPreco = file.number("podeAlterarPreco");
    global.podeDefinirDesc = file.number("podeDefinirDesc");
    global.tabelaPrecos = file.number("tabelaPrecos");
    global.podeCriarClientes = file.number("podeCriarClientes");
    global.podeAlterarClientes = file.number("podeAlterarClientes");
    global.podeAlterarCondicoes = file.number("podeAlterarCondicoes");
    global.podeReceberEncomendas = file.number("podeReceberEncomendas");
    global.podeReceberModelos = file.number("podeReceberModelos");
    global.comOrcamentos = file.number("comOrcamentos");
    global.comMarcacoes = file.number("comMarcacoes");
    global.comStoks = file.number("comStoks");
    global.comVolumes = file.number("comVolumes");
    global.tabelaPrecosArt = file.number("tabelaPrecosArt");
    global.podeCriarEncCliInativo = file.number("podeCriarEncCliInativo");
    global.encComCasasDecimais = file.number("podeCriarEncComDecimais");
    global.UnidadeMedida = file.text("unidadeMedida");
}
