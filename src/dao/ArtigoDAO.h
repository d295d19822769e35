#pragma once

#include "dao/records/Artigo.h"
#include "dao/sql/TextBlock.h"
#include "formats/Table.h"

#include <optional>

namespace dao {

struct ArtigoFilter
{
    static constexpr int anyCatalogue = -1;

    QString texto;               ///< Part of the code, a blank and the description.
    QString familia;             ///< How the family code ends.
    int catalogo = anyCatalogue; ///< Counts in catalogue mode only.
    QString familiaPai;          ///< How the family code begins. Counts outside catalogue mode only.
    bool modoCatalogo = false;
    bool novidades = false;
    bool promocoes = false;
    std::optional<bool> comImagem;
    bool ordemCodigo = false; ///< By code, not by description.
};

class ArtigoDAO
{
public:
    /// The active articles that match.
    static QList<Artigo> getAllArtigos(const ArtigoFilter &filter = {});
    /// The codes of the same list, many times quicker: a screen reads the articles in view by their codes.
    static QStringList getCodigosArtigos(const ArtigoFilter &filter = {});
    /// The same codes in one block, for a screen that lists tens of thousands and shows a few.
    static TextBlock getBlocoCodigosArtigos(const ArtigoFilter &filter = {});
    /// The articles with these codes, active or not, each once, in the order in which they were stored.
    static QList<Artigo> getAllArtigosRelacionados(const QStringList &codigos);

    /// The codes of every stored article, whatever its situation.
    static QStringList getAllCodigos();
    static std::optional<Artigo> getArtigoByCodigo(const QString &codigo);
    static QString GetDescricaoArtigo(const QString &codigo);
    static QString GetUnidadeArtigo(const QString &codigo);

    static void UpdateImagem(bool comImagem, const QString &codigo);
    static void UpdateStatusImagens(bool comImagem);
    /// Gives the status to the articles of the seasons, listed as the log-in answer does: `'V24', 'I''24',
    /// 25`.
    static void UpdateStatusArtigoEpoca(int situacao, const QString &epocas);

    /// Every loaded article counts as without pictures again.
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
