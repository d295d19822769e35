#pragma once

#include "components/Route.h"

namespace dao {
struct Artigo;
struct Cliente;
struct Documento;
struct Encomenda;
struct Marcacao;
struct Morada;
} // namespace dao

/// Every screen that can be opened, and the data it is opened with. Screens know each other only by these.
namespace routes {

using components::Route;

inline constexpr Route<> TamiroHomeView{"TamiroHomeView"};

inline constexpr Route<> Configuracoes{"Configuracoes"};
/// True on the first run, when it logs in at once.
inline constexpr Route<bool> Sincronizar{"Sincronizar"};

inline constexpr Route<> ClientesLista{"ClientesLista"};
inline constexpr Route<dao::Cliente> ClientesDetails{"ClientesDetails"};
inline constexpr Route<dao::Cliente> ClienteMoradas{"ClienteMoradas"};
inline constexpr Route<dao::Morada> ClienteMorada{"ClienteMorada"};

inline constexpr Route<dao::Cliente> ClienteListaEncomendas{"ClienteListaEncomendas"};
inline constexpr Route<dao::Cliente> ContasCorrente{"ContasCorrente"};
inline constexpr Route<dao::Cliente> ClienteListaDocumentos{"ClienteListaDocumentos"};
inline constexpr Route<dao::Documento> DocumentoLinhas{"DocumentoLinhas"};
inline constexpr Route<dao::Cliente> ClientesListaProdVendidos{"ClientesListaProdVendidos"};
inline constexpr Route<dao::Cliente> ClienteGrafico{"ClienteGrafico"};
inline constexpr Route<> Analises{"Analises"};
inline constexpr Route<> VendasGrafico{"VendasGrafico"};

inline constexpr Route<> ArtigosLista{"ArtigosLista"};
inline constexpr Route<dao::Artigo> ArtigoDetails{"ArtigoDetails"};

inline constexpr Route<> EncomendaLista{"EncomendaLista"};
inline constexpr Route<dao::Encomenda> Encomenda{"Encomenda"};

inline constexpr Route<> VisitasLista{"VisitasLista"};
/// Edits the current visit of the global state.
inline constexpr Route<> Visita{"Visita"};
inline constexpr Route<> MarcacoesLista{"MarcacoesLista"};
/// Edits the current appointment of the global state.
inline constexpr Route<> Marcacao{"Marcacao"};
inline constexpr Route<dao::Marcacao> MarcacaoClone{"MarcacaoClone"};
inline constexpr Route<> MarcacaoClientes{"MarcacaoClientes"};

} // namespace routes
