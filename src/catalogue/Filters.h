#pragma once

#include <QList>
#include <QString>

/// Articles are narrowed down on two levels: to a catalogue, or to a parent family where the store holds no
/// catalogue, and then to a family. The choice is kept in the global state, for every screen that browses.
namespace catalogue {

/// A catalogue or a family to choose, or "Todas".
struct FilterEntry
{
    int ID;
    QString Descricao;
};

/// At most one of the two is asked for.
struct Marks
{
    bool novidade = false;
    bool promocao = false;

    void toggleNovidade() { *this = {.novidade = !novidade}; }
    void togglePromocao() { *this = {.promocao = !promocao}; }
};

/// Whether the first level is the catalogues.
bool hasCatalogues();

/// "Todas", then the catalogues or the parent families.
QList<FilterEntry> groups(bool tipoCatalogo);
/// "Todas", then the families of one of the `groups`. Empty when it has none.
QList<FilterEntry> familiesOf(int group, bool tipoCatalogo);

/// The code of the chosen family; empty for all.
QString devolvefamilia();
/// The code of the chosen parent family; empty for all.
QString devolvetipofamilia();

/// Names the chosen family, or else the chosen catalogue.
QString descricaoFiltro();

} // namespace catalogue
