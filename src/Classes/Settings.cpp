/*
 * Moves settings between the configuration file and the global variables. The load functions copy
 * the file into the globals; when there is no file, load and loadForTexts make one, while
 * loadForSettingsScreen changes nothing. saveSettingsScreen and saveRepresentative set the globals
 * only once the file has been written, so that the two agree. The globals are observable fields,
 * so an assignment that changes a value calls its observers at once, before the fields after it
 * are set.
 */
#include "Classes/Settings.h"

#include "Classes/VariaveisGlobais.h"
#include "platform/Device.h"
#include "settings/Defaults.h"
#include "settings/DeviceIdentifier.h"

namespace conf {
namespace {

using settings::ConfFile;

/// Until the first log-in or the next start, everything not set here keeps its initial value.
void CriaConf()
{
    auto &global = varGlobal();
    // The identifier comes first because the new file is built with it.
    global.MAC = settings::newDeviceIdentifier();
    settings::templateFile(global.MAC()).save();
    global.WEBService = settings::fallbackServiceAddress();
    global.Nome = "";
    global.Email = "";
    // iOS keeps its pictures in the application storage directory, whatever this says.
    global.Imagens =
        platform::isIos() ? settings::sampleAlbum : settings::newImagesFolder(settings::sampleAlbum);
}

/// Who the representative is and where the back office and the pictures are.
void loadConnectionSettings(const ConfFile &file)
{
    auto &global = varGlobal();
    global.WEBService = file.text("webservice");
    global.Nome = file.text("nome");
    global.Email = file.text("email");
    global.Imagens = file.text("imagens");
    // The device identifier is kept under the key proxNumEnc, where ownDeviceIdentifier also
    // writes it.
    global.MAC = file.text("proxNumEnc");
}

/// The article order and the order-detail mode.
void loadDisplaySettings(const ConfFile &file)
{
    // Anything but "0" means ordering by code, an empty or missing text included.
    varGlobal().OrdemCodigo = file.text("ordemArtigos") != "0";
    varGlobal().EncomendasDetalhes = file.number("encomendasDetalhes");
}

/// The settings and rights that the back office sends at log-in.
void loadBackOfficeSettings(const ConfFile &file)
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

/// Whether the text is a number that is 0, or no text at all; a missing setting is no text.
bool readsAsZero(const QString &text)
{
    // A null text gives false whatever the other tests say. An empty one gives true, and so do "0"
    // and "0.00"; "abc" gives false, because isNumber tells its failed conversion, which also
    // yields 0, from a real 0.
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return !text.isNull() && (text.isEmpty() || (isNumber && value == 0));
}

/// Reads the file, sets the keys and saves it. Nothing when there is no file; false when it is not saved.
std::optional<bool> change(const QList<settings::Setting> &settings, std::optional<ConfFile> &file)
{
    // The caller's file is filled here, so that it can go on reading the changed settings after
    // the save.
    file = ConfFile::read();
    if (!file)
        return std::nullopt;
    for (const auto &[key, value] : settings)
        file->set(key, value);
    return file->save();
}

std::optional<bool> change(const QList<settings::Setting> &settings)
{
    std::optional<ConfFile> file;
    return change(settings, file);
}

} // namespace

void load()
{
    auto &global = varGlobal();
    // Once loadConnectionSettings, CriaConf or saveSettingsScreen has given the address a non-null
    // text, a further call returns here and leaves the globals as they are.
    if (!global.WEBService().isNull())
        return;

    auto file = ConfFile::read();
    if (!file)
        return CriaConf();
    // Upgraded before anything is read, so the loads below see the upgraded settings even when the
    // save fails.
    if (settings::upgrade(*file))
        file->save();

    loadConnectionSettings(*file);
    loadDisplaySettings(*file);
    loadBackOfficeSettings(*file);
    global.tipoApresentacaoArt = file->number("tipoApresentacaoArt");
    // Any presentation number but 0 counts as the catalogue; savePresentation writes only 1 and 0.
    global.catalogo = global.tipoApresentacaoArt() != 0;
}

void loadForTexts()
{
    auto &global = varGlobal();
    if (const auto file = ConfFile::read()) {
        global.Lingua = file->text("lingua");
        loadConnectionSettings(*file);
        global.ImagensDrop = global.Imagens() == settings::storageSampleAlbum;
    } else {
        // Unlike CriaConf, this leaves the service address alone, so while that is null a later
        // load still goes on to read the file.
        global.MAC = settings::newDeviceIdentifier();
        settings::reducedFile(global.MAC()).save();
        global.Lingua = "en_US";
    }
}

void loadForSettingsScreen()
{
    auto &global = varGlobal();
    if (const auto file = ConfFile::read()) {
        global.Lingua = file->text("lingua");
        loadConnectionSettings(*file);
        loadDisplaySettings(*file);
        // Here any way of writing 0, nothing included, orders by description; at start-up only "0" does.
        global.OrdemCodigo = !readsAsZero(file->text("ordemArtigos"));
    }
}

Saved saveSettingsScreen(const ScreenSettings &settings)
{
    const auto saved = change({{"lingua", settings.lingua},
                               {"webservice", settings.webservice},
                               {"nome", settings.nome},
                               {"imagens", settings.imagens},
                               {"email", settings.email},
                               {"ordemArtigos", QString::number(settings.ordemCodigo)},
                               {"encomendasDetalhes", QString::number(settings.detalhesTamanho)}});
    // The outer optional tells whether there was a file, the value inside it whether the file was
    // saved.
    if (!saved)
        return Saved::NoFile;
    if (!*saved)
        return Saved::Failed;

    auto &global = varGlobal();
    global.Lingua = settings.lingua;
    global.WEBService = settings.webservice;
    global.Nome = settings.nome;
    global.Email = settings.email;
    global.Imagens = settings.imagens;
    global.ImagensDrop = settings.imagens == settings::sampleAlbum;
    global.OrdemCodigo = settings.ordemCodigo;
    global.EncomendasDetalhes = settings.detalhesTamanho;
    return Saved::Yes;
}

bool saveRepresentative(const QString &nome, const QString &email)
{
    if (!ConfFile::update({{"nome", nome}, {"email", email}}))
        return false;
    varGlobal().Nome = nome;
    varGlobal().Email = email;
    return true;
}

bool saveBackOfficeSettings(const QList<settings::Setting> &settings)
{
    std::optional<ConfFile> file;
    if (!change(settings, file))
        return false;
    // Read from the file and not from the list, so settings that the list leaves out take their
    // stored values.
    loadBackOfficeSettings(*file);
    return true;
}

void savePresentation(bool catalogo)
{
    // The choice applies at once, whatever becomes of the file.
    varGlobal().catalogo = catalogo;
    ConfFile::update({{"tipoApresentacaoArt", catalogo ? "1" : "0"}});
}

QString ownDeviceIdentifier()
{
    auto &global = varGlobal();
    // An identifier that does not identify a device is replaced and stored, so that later starts
    // read the same one again.
    if (!settings::identifiesDevice(global.MAC())) {
        global.MAC = settings::momentIdentifier();
        ConfFile::update({{"proxNumEnc", global.MAC()}});
    }
    return global.MAC();
}

} // namespace conf
