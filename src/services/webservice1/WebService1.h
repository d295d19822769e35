#pragma once

#include "services/soap/Client.h"

namespace services {

using TextCall = soap::Call<QString>;
using FlagCall = soap::Call<bool>;
using TablesCall = soap::Call<formats::TableResult>;

/// The back office's operations, at the service address that was current when the proxy was built. Each
/// takes the device identifier first and returns at once:
///
///     service.SincronizaImagens(device, codigo).then(this, onResult, onFault);
class WebService1
{
public:
    /// Loads the settings when no service address has been loaded yet. Nothing is sent until the first call.
    WebService1();

    /// The application's version is sent along with the name.
    TextCall VerificaLogin(const QString &device, const QString &nome, const QString &email,
                           const QString &imagens);

    // Downloads, answered by the table `Table`.
    TablesCall SincronizadoClientes(const QString &device);
    TablesCall SincronizadoMoradas(const QString &device);
    TablesCall SincronizadoArtigos(const QString &device);
    TablesCall SincronizadoFamilias(const QString &device);
    TablesCall SincronizadoCores(const QString &device);
    TablesCall SincronizadoTamanhos(const QString &device);
    TablesCall SincronizadoCatalogos(const QString &device);
    TablesCall SincronizadoPaises(const QString &device);
    TablesCall SincronizadoCondPag(const QString &device);
    TablesCall SincronizadoCondEntrega(const QString &device);
    TablesCall SincronizadoZonas(const QString &device);
    TablesCall SincronizadoTiposClientes(const QString &device);
    TablesCall SincronizadoCentros(const QString &device);
    TablesCall SincronizadoAssuntos(const QString &device);
    TablesCall SincronizadaTabelaIVA(const QString &device);
    TablesCall SincronizadoPendentes(const QString &device);
    TablesCall SincronizadoMarcacoes(const QString &device);
    TablesCall SincronizadoDocumentos(const QString &device);
    TablesCall SincronizadoDocumentosLinha(const QString &device);
    TablesCall SincronizadoProdutosVendidos(const QString &device);
    /// The next order prepared for this device, in the tables `Encomendas` and `EncomendasLinhas`.
    TablesCall SincronizadoEncomendas(const QString &device);
    /// Acknowledges a download by the code of its table.
    FlagCall SincronizadoRecebido(const QString &device, const QString &tabela, const QString &extra);

    // Uploads of XML documents, answered by the table `Table1`.
    TablesCall AdicionaClientes(const QString &device, const QString &clientes);
    TablesCall AdicionaMoradas(const QString &device, const QString &moradas);
    TablesCall AdicionaEncomendas(const QString &device, const QString &encomenda, const QString &linhas);
    TablesCall AdicionaMarcacoes(const QString &device, const QString &marcacoes);

    // One article's pictures and live stock, answered by the table `Table`.
    TablesCall SincronizaImagens(const QString &device, const QString &artigo);
    TablesCall SincronizadoStockArtigoLista(const QString &device, const QString &artigo);
    TablesCall SincronizadoStockArtigoCorLotes(const QString &device, const QString &artigo,
                                               const QString &cor);

    FlagCall EnviarEmailEncomenda(const QString &device, const QString &destinatario,
                                  const QString &encomenda, const QString &linhas);
    /// The whole database, however large, passes in pieces. `progress` is told the bytes of the request
    /// sent, or of the answer received, and of how many.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    /// Sends the file at that path.
    FlagCall EnviarBaseDados(const QString &device, const QString &file, Progress progress = {});
    /// The answer goes to `answer` as it arrives, and the file that it holds to `file`: the cell `BaseDados`
    /// of the table `Table` holds the number of bytes written. The answer is then read beside the window,
    /// and `decoding` told how much of it, on the worker's thread.
    TablesCall ReceberBaseDados(const QString &device, std::shared_ptr<QIODevice> answer, QIODevice &file,
                                Progress progress = {}, Progress decoding = {});

    /// How long, at most, the calls under way go on unless something moves.
    std::chrono::milliseconds longestWait() const { return m_client.longestWait(); }

private:
    soap::Client m_client;
};

/// What the calls of a proxy may take, in time and in size, as they stand when the proxy is built. Each
/// answer's bound fits its operation: the article table is about 11 MB for 20,000 articles, and the whole
/// database is the largest of all.
soap::Limits &limits();

/// One table of an answer. Throws a `soap::Fault` when the answer lacks it, which in a result handler ends
/// up in the call's fault handler.
formats::Table tableOf(const TablesCall::Result &result, const QString &name = "Table");

} // namespace services
