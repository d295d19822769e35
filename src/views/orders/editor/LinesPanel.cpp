/*
 * Turns the order's lines into list rows, one for each size or one for each article and colour,
 * according to a setting read once at construction. Roles format the values when the list asks for
 * them, so the rows themselves keep plain numbers. The selection is a row number, with -1 for
 * none, and refresh() carries it over by the line's key.
 */
#include "views/orders/editor/LinesPanel.h"

#include "Classes/VariaveisGlobais.h"
#include "formats/Amounts.h"
#include "orders/LineTexts.h"

namespace views {

LinesPanel::LinesPanel(components::View &owner, const orders::Draft &draft)
    : QObject(&owner), m_draft(draft), m_bySize(varGlobal().EncomendasDetalhes() != 0)
{
    m_rows.addRole("refArtigo", [](const Row &row) { return row.key.refArtigo; });
    m_rows.addRole("freeText", [](const Row &row) { return orders::isFreeText(row.key.refArtigo); });
    m_rows.addRole("heading", [](const Row &row) { return orders::DevolveCabecalho(row.key, row.nome); });
    m_rows.addRole("quantidade", [](const Row &row) { return formats::shortest(row.quantidade); });
    m_rows.addRole("unidade", [](const Row &row) { return orders::DevolveUnidade(row.unidade); });
    m_rows.addRole("preco", [](const Row &row) { return orders::DevolvePreco(row.preco); });
    m_rows.addRole("valor", [](const Row &row) { return formats::DevolveValor(row.valor); });
}

QList<LinesPanel::Row> LinesPanel::currentRows() const
{
    QList<Row> rows;
    // The two kinds of line share these fields but differ in size and name, so the caller passes
    // those two.
    const auto add = [&rows](const auto &linha, const QString &tamanho, const QString &nome) {
        rows << Row{{linha.refArtigo, linha.cor, tamanho},
                    nome,
                    linha.quantidade,
                    linha.unidade,
                    linha.preco,
                    linha.valor};
    };
    if (m_bySize) {
        for (const dao::EncomendaLinha &linha : m_draft.lines().linhas())
            add(linha, linha.tamanho, orders::nameOf(linha));
    } else {
        // These rows cover all sizes of an article and colour, so the size in their key is empty.
        for (const dao::EncomendaLinhaArtCor &linha : m_draft.lines().linhasArtCor())
            add(linha, "", linha.nomeArtigo);
    }
    return rows;
}

void LinesPanel::refresh()
{
    // Row numbers shift when lines come or go, so the key is remembered instead. If row 2 is
    // selected and the line in row 0 is removed, the selection ends on row 1. It is cleared during
    // the update so that it never points into the new rows by its old number.
    const std::optional<orders::LineKey> before = selected();
    select(-1);
    m_rows.update(currentRows());
    select(before ? m_rows.rowOf(*before, &Row::key) : -1);
}

std::optional<orders::LineKey> LinesPanel::selected() const
{
    return m_rows.hasRow(m_selectedRow) ? std::optional(m_rows.at(m_selectedRow).key) : std::nullopt;
}

void LinesPanel::select(int row)
{
    m_selectedRow = row;
    emit changed();
}

bool LinesPanel::selectArticle(const QString &refArtigo)
{
    // The rows are rebuilt first, so that an article added since the last refresh is found.
    refresh();
    const int first = m_rows.rowOf(refArtigo, [](const Row &row) { return row.key.refArtigo; });
    if (first >= 0)
        select(first);
    return first >= 0;
}

} // namespace views
