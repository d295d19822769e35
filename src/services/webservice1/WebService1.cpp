/*
 * Gives each back office operation a method that hands its name and arguments to the SOAP client
 * and returns the pending call. Building a proxy first sets the SOAP code's messages, then loads
 * the settings and reads the service address, and takes its bounds from `limits()`, which all
 * proxies share. Arguments go without names, so their order in the list is what tells them apart.
 * `tableOf` then picks one table out of an answer, or throws.
 */
#include "services/webservice1/WebService1.h"

#include "Classes/Settings.h"
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "platform/Device.h"
#include "services/soap/Messages.h"

namespace services {

using formats::TableResult;

namespace {

/// Most operations have a second parameter that the back office wants empty.
const QString reserved = "";

constexpr qint64 megabytes = 1 << 20;

// The names must match those given to `m_client.call` letter for letter. `VerificaLogin`,
// `SincronizadoRecebido`, `EnviarEmailEncomenda` and `EnviarBaseDados` have no entry, as they
// answer with a text or a flag. An operation that answers with tables needs one here.
soap::Limits boundedByOperation()
{
    soap::Limits limits;
    limits.answerSize = 1 * megabytes; // A text or a flag.
    const std::pair<qint64, QStringList> bounds[] = {
        {512 * megabytes, {"ReceberBaseDados"}},
        {64 * megabytes, {"SincronizadoArtigos", "SincronizaImagens"}},
        // A page of 500 rows, the open items and the appointments, the addresses of every client.
        {32 * megabytes,
         {"SincronizadoClientes", "SincronizadoDocumentos", "SincronizadoDocumentosLinha",
          "SincronizadoMoradas", "SincronizadoPendentes", "SincronizadoMarcacoes",
          "SincronizadoProdutosVendidos"}},
        {16 * megabytes,
         {"SincronizadoFamilias", "SincronizadoCores", "SincronizadoTamanhos", "SincronizadoCatalogos",
          "SincronizadoPaises", "SincronizadoCondPag", "SincronizadoCondEntrega", "SincronizadoZonas",
          "SincronizadoTiposClientes", "SincronizadoCentros", "SincronizadoAssuntos", "SincronizadaTabelaIVA",
          "SincronizadoEncomendas", "SincronizadoStockArtigoLista", "SincronizadoStockArtigoCorLotes",
          "AdicionaClientes", "AdicionaMoradas", "AdicionaEncomendas", "AdicionaMarcacoes"}},
    };
    for (const auto &[size, operations] : bounds) {
        for (const QString &operation : operations)
            limits.answerSizes.insert(operation, size);
    }
    return limits;
}

// Runs while the arguments of `m_client` are evaluated, since the client is built with the
// address. That is read once, so a later change of it reaches only proxies built afterwards.
QUrl preInitializeService()
{
    // Every call to the back office is made through a proxy, so its messages are given here, before the
    // first.
    [[maybe_unused]] static const bool told = (soap::setMessages({Traduz, storeTrouble}), true);
    // Must come before the next line: on a fresh start the address is not there until the settings
    // are loaded.
    conf::load();
    return varGlobal().WEBService().trimmed();
}

} // namespace

WebService1::WebService1() : m_client(preInitializeService(), limits()) {}

TextCall WebService1::VerificaLogin(const QString &device, const QString &nome, const QString &email,
                                    const QString &imagens)
{
    // The version travels inside the name argument, after a `#`: `ana` on version 2.1 is sent as
    // `ana#2.1`.
    return m_client.call<QString>("VerificaLogin",
                                  {device, nome + '#' + platform::getAppVersion(), email, imagens});
}

TablesCall WebService1::SincronizadoClientes(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoClientes", {device, reserved});
}

TablesCall WebService1::SincronizadoMoradas(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoMoradas", {device, reserved});
}

TablesCall WebService1::SincronizadoArtigos(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoArtigos", {device, reserved});
}

TablesCall WebService1::SincronizadoFamilias(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoFamilias", {device, reserved});
}

TablesCall WebService1::SincronizadoCores(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoCores", {device, reserved});
}

TablesCall WebService1::SincronizadoTamanhos(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoTamanhos", {device, reserved});
}

TablesCall WebService1::SincronizadoCatalogos(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoCatalogos", {device, reserved});
}

TablesCall WebService1::SincronizadoPaises(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoPaises", {device, reserved});
}

TablesCall WebService1::SincronizadoCondPag(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoCondPag", {device, reserved});
}

TablesCall WebService1::SincronizadoCondEntrega(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoCondEntrega", {device, reserved});
}

TablesCall WebService1::SincronizadoZonas(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoZonas", {device, reserved});
}

TablesCall WebService1::SincronizadoTiposClientes(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoTiposClientes", {device, reserved});
}

TablesCall WebService1::SincronizadoCentros(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoCentros", {device, reserved});
}

TablesCall WebService1::SincronizadoAssuntos(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoAssuntos", {device, reserved});
}

TablesCall WebService1::SincronizadaTabelaIVA(const QString &device)
{
    // Spelled `Sincronizada`, unlike the downloads around it, here and in the bounds alike.
    return m_client.call<TableResult>("SincronizadaTabelaIVA", {device, reserved});
}

TablesCall WebService1::SincronizadoPendentes(const QString &device)
{
    // A third argument follows the reserved one, a flag fixed to true that callers cannot choose.
    // `SincronizadoMarcacoes` does the same.
    return m_client.call<TableResult>("SincronizadoPendentes", {device, reserved, true});
}

TablesCall WebService1::SincronizadoMarcacoes(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoMarcacoes", {device, reserved, true});
}

TablesCall WebService1::SincronizadoDocumentos(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoDocumentos", {device, reserved});
}

TablesCall WebService1::SincronizadoDocumentosLinha(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoDocumentosLinha", {device, reserved});
}

TablesCall WebService1::SincronizadoProdutosVendidos(const QString &device)
{
    return m_client.call<TableResult>("SincronizadoProdutosVendidos", {device, reserved});
}

TablesCall WebService1::SincronizadoEncomendas(const QString &device)
{
    // The second argument is the text `1` here and not `reserved`, so this call does not follow
    // the pattern of the other downloads.
    return m_client.call<TableResult>("SincronizadoEncomendas", {device, "1"});
}

FlagCall WebService1::SincronizadoRecebido(const QString &device, const QString &tabela, const QString &extra)
{
    // The flag goes first and the device second, though the method itself takes the device first
    // like the rest.
    return m_client.call<bool>("SincronizadoRecebido", {true, device, tabela, extra});
}

TablesCall WebService1::AdicionaClientes(const QString &device, const QString &clientes)
{
    return m_client.call<TableResult>("AdicionaClientes", {device, reserved, clientes});
}

TablesCall WebService1::AdicionaMoradas(const QString &device, const QString &moradas)
{
    return m_client.call<TableResult>("AdicionaMoradas", {device, reserved, moradas});
}

TablesCall WebService1::AdicionaEncomendas(const QString &device, const QString &encomenda,
                                           const QString &linhas)
{
    return m_client.call<TableResult>("AdicionaEncomendas", {device, reserved, encomenda, linhas});
}

TablesCall WebService1::AdicionaMarcacoes(const QString &device, const QString &marcacoes)
{
    return m_client.call<TableResult>("AdicionaMarcacoes", {device, reserved, marcacoes});
}

TablesCall WebService1::SincronizaImagens(const QString &device, const QString &artigo)
{
    return m_client.call<TableResult>("SincronizaImagens", {device, reserved, artigo});
}

TablesCall WebService1::SincronizadoStockArtigoLista(const QString &device, const QString &artigo)
{
    return m_client.call<TableResult>("SincronizadoStockArtigoLista", {device, reserved, artigo});
}

TablesCall WebService1::SincronizadoStockArtigoCorLotes(const QString &device, const QString &artigo,
                                                        const QString &cor)
{
    return m_client.call<TableResult>("SincronizadoStockArtigoCorLotes", {device, reserved, artigo, cor});
}

FlagCall WebService1::EnviarEmailEncomenda(const QString &device, const QString &destinatario,
                                           const QString &encomenda, const QString &linhas)
{
    return m_client.call<bool>("EnviarEmailEncomenda", {device, reserved, destinatario, encomenda, linhas});
}

FlagCall WebService1::EnviarBaseDados(const QString &device, const QString &file, Progress progress)
{
    // The argument holds just the path. The file is read as the request goes out, so it has to
    // stay in place and unchanged until the call has ended.
    return m_client.call<bool>("EnviarBaseDados",
                               {device, reserved, QVariant::fromValue(soap::FileContent{file})},
                               {.sent = std::move(progress)});
}

TablesCall WebService1::ReceberBaseDados(const QString &device, std::shared_ptr<QIODevice> answer,
                                         QIODevice &file, Progress progress, Progress decoding)
{
    // `answer` is shared, so the call can keep it alive by itself, while `file` goes by plain
    // address: the caller must keep it alive until the call has ended. `received` follows the
    // arrival of the answer and `decoding` the reading of it. These named initialisers must keep
    // the order in which the members are declared.
    return m_client.call<TableResult>("ReceberBaseDados", {device, reserved},
                                      {.answer = std::move(answer),
                                       .cell = {"Table", "BaseDados", &file, std::move(decoding)},
                                       .received = std::move(progress)});
}

// The reference is to one set of limits, so a change made through it counts for proxies built
// afterwards, not for those that already exist.
soap::Limits &limits()
{
    // Built at the first use, so it does not depend on the order in which globals are set up at
    // program start.
    static soap::Limits limits = boundedByOperation();
    return limits;
}

formats::Table tableOf(const TablesCall::Result &result, const QString &name)
{
    // An answer without a result and one without that table end in the same fault, and the first
    // test keeps the second from reaching into a missing result. A table that is there but has no
    // rows passes.
    if (!result || !result->contains(name))
        throw soap::Fault::badAnswer(Traduz("trad.TabelaEmFalta").arg(name));
    return result->value(name);
}

} // namespace services
