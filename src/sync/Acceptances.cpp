#include "sync/Acceptances.h"

#include "dao/GlobalDAO.h"
#include "formats/Cells.h"

namespace synchronisation::acceptances {
namespace {

/// The column of the key in the downloaded rows.
const char *keyColumn(Uploaded kind)
{
    switch (kind) {
    case Uploaded::Clientes:
        return "Codigo";
    case Uploaded::Moradas:
        return "Chave";
    case Uploaded::Marcacoes:
        return "ID";
    }
    return "";
}

Moment last = 0;
/// By kind and key, the moment of its latest acceptance.
QHash<Uploaded, QHash<QString, Moment>> accepted;

} // namespace

Moment now()
{
    return ++last;
}

void note(Uploaded kind, const QString &key)
{
    if (accepted.isEmpty())
        dao::GlobalDAO::whenClosed([] { accepted.clear(); }); // Another file may take this one's place.
    accepted[kind][key] = now();
}

formats::Table withoutAcceptedSince(Moment asked, Uploaded kind, const formats::Table &rows)
{
    const auto found = accepted.constFind(kind);
    if (found == accepted.cend()
        || std::ranges::none_of(*found, [asked](Moment moment) { return moment > asked; }))
        return rows;
    const QHash<QString, Moment> &keys = *found;

    const qsizetype key = rows.columnIndex(keyColumn(kind));
    formats::Table kept(rows.columns());
    for (const formats::Table::Row row : rows) {
        if (keys.value(formats::cellText(row.at(key))) <= asked)
            kept.append(row);
    }
    return kept;
}

} // namespace synchronisation::acceptances
