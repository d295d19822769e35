#pragma once

#include "Classes/Observable.h"
#include "dao/records/Cliente.h"
#include "dao/records/Marcacao.h"
#include "dao/records/Visita.h"

#include <QString>

#include <optional>

/// What a tap on a row of the client list does.
enum class TipoUso { None = 0, Browse = 1, PickForOrder = 2, PickForVisit = 3 };

/// What several screens share and what must survive navigation, since a screen is built anew each time it
/// comes to the top. Nothing in it is saved. A text without an initial value starts unset (null).
class VariaveisGlobais
{
public:
    static constexpr int all = -1; ///< The value of an article filter that lets everything through.

    static VariaveisGlobais &getInstance();
    /// Back to the state of a process that has just started.
    static void reset();

    /// What identifies this device in every request to the back office: on iOS the identifier kept in
    /// conf.xml; elsewhere the hardware address, or, where the system gives none that identifies the device,
    /// an identifier that the device made for itself once and keeps in conf.xml.
    QString deviceIdentifier();
    /// Whether the name, the e-mail and the images folder are all set, as a synchronisation needs them.
    bool isConfigured() const;

    // The representative's own settings, from conf.xml.
    Observable<QString> Lingua;
    Observable<QString> WEBService;
    Observable<QString> Nome;
    Observable<QString> Email;
    Observable<QString> Imagens; ///< Put before a picture's file name, so a folder ends with "/".
    Observable<QString> MAC;
    Observable<bool> ImagensDrop;       ///< The images folder is the photo cache.
    Observable<bool> OrdemCodigo;       ///< Articles by code, not by description.
    Observable<int> EncomendasDetalhes; ///< Order details 0 by colour, 1 by size.
    Observable<int> tipoApresentacaoArt;
    Observable<bool> catalogo; ///< Articles as picture pages, not as a list.

    // Settings and rights from the back office's log-in answer, one digit each.
    Observable<int> ClienteTipoFiltro{23}; ///< 1: a list of filter values, 2: part of the search, else none.
    Observable<int> TipoListaProd;         ///< Products sold: 0 every line, else one row an article.
    Observable<int> podeAlterarPreco;
    Observable<int> podeDefinirDesc;
    Observable<int> tabelaPrecos; ///< The price table of a new client.
    Observable<int> podeCriarClientes;
    Observable<int> podeAlterarClientes;
    Observable<int> podeAlterarCondicoes;
    Observable<int> podeReceberEncomendas;
    Observable<int> podeReceberModelos;
    Observable<int> comOrcamentos;
    Observable<int> comMarcacoes;
    Observable<int> comStoks;
    Observable<int> comVolumes;
    Observable<int> tabelaPrecosArt; ///< The price column that the catalogue shows, 0 for none.
    Observable<int> podeCriarEncCliInativo;
    Observable<int> encComCasasDecimais{1};
    Observable<QString> UnidadeMedida{""};

    // List filters.
    Observable<QString> filtroClientes{""};
    Observable<QString> filtroClientes2{""};
    Observable<QString> filtroZonaCliente{""};
    Observable<QString> filtroZonaNomeCliente;
    Observable<QString> filtroArtigos{""};
    Observable<QString> filtroArtigosID2{""};
    Observable<QString> filtroArtigos2{""};
    Observable<int> IDCatalogo{all};
    Observable<int> IDFamiliaPai{all};
    Observable<int> IDFamilia{all};
    Observable<bool> filNovidade;
    Observable<bool> filPromocao;
    Observable<QString> filtroEncomendas{""};
    Observable<QString> filtroDocumento{""};
    Observable<QString> filtroMarcacoes{""};
    Observable<QString> filtroMarcacoesNome{""};
    Observable<QString> filtroVisitas{""};
    Observable<bool> Top10;

    // The row last opened in each list.
    Observable<int> indexClientes;
    Observable<int> indexArtigos;
    Observable<int> indexEncomendas;
    Observable<int> indexMarcacoes;
    Observable<int> indexVisitas;

    // Modes and current records, set by a screen before it opens the next.
    Observable<std::optional<dao::Cliente>> cliente;
    Observable<std::optional<dao::Cliente>> clienteEnc; ///< The client of the order in the editor.
    Observable<std::optional<dao::Visita>> visita;
    Observable<std::optional<dao::Marcacao>> marcacao;
    Observable<dao::TipoDossie> TipoDossie;
    Observable<int> TipoEncConsulta; ///< 1 while a new order starts on the catalogue, from a visit.
    Observable<int> IDVisita;        ///< The visit that a new order is started from, 0 for none.
    Observable<TipoUso> tipoUso;
    Observable<int> TipoMarcacao; ///< The type picked in the appointment editor, -1 for the record's own.
    Observable<dao::Origem> tipoAnalise;
    Observable<bool> clienteMarcacoes;
    Observable<bool> clienteVisitas;
    Observable<bool> AoCliente;

    // Set once an empty list has opened a new record by itself, so that going back does not open another.
    Observable<bool> EncNova;
    Observable<bool> MarcNova;
    Observable<bool> VisitaNova;

    Observable<int> ComboAberta;  ///< The number of the selector whose list is open, 0 for none.
    Observable<bool> SincroFeita; ///< The first-run pop-up is no longer offered.

private:
    VariaveisGlobais() = default;
};

inline VariaveisGlobais &varGlobal()
{
    return VariaveisGlobais::getInstance();
}
