/*
 * Connects one article's grid of colours and sizes, its number keypad and the QML panel. Input
 * goes to the keypad, which works on the grid, and refresh() then brings the lists and bound texts
 * up to date. What was entered is put into the order by confirm(), whereas a removal acts on the
 * order's lines without it.
 */
#include "views/orders/editor/ArticlePanel.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "catalogue/Pictures.h"
#include "components/popups/PopupList.h"
#include "formats/Amounts.h"
#include "orders/LineTexts.h"
#include "panels/catalogue/stock/LiveStock.h"
#include "skins/catalogue/Swatch.h"

namespace views {

// The keypad works on the grid, so the grid must be built first. The keypad is shown at once only
// in an order that can be changed, and then for a free text article or one without a picture;
// otherwise the picture has its place.
ArticlePanel::ArticlePanel(components::View &owner, orders::Draft &draft, const orders::LineKey &key)
    : QObject(&owner),
      m_owner(owner),
      m_draft(draft),
      m_isNew(draft.lines().linhasOf(key.refArtigo).isEmpty()),
      m_grid(draft.lines(), draft.cliente(), key.refArtigo),
      m_keypad(m_grid,
               {.decimalQuantities = varGlobal().encComCasasDecimais() != 0, .readOnly = isReadOnly()}),
      m_keypadShown(!isReadOnly() && (isFreeText() || catalogue::picture(codigo(), 0).isEmpty()))
{
    m_cores.addRole("swatch", swatchOf);
    m_cores.addRole("title", orders::AtribuirCorValorLable);
    m_tamanhos.addRole("title", [](const dao::Tamanho &size) {
        return orders::isNone(size._Tamanho) ? "-" : size._Tamanho;
    });
    m_tamanhos.addRole("ordered", [](const dao::Tamanho &size) {
        return size.quantidade != 0 ? formats::shortest(size.quantidade) : "";
    });
    if (!m_isNew) {
        // The keypad has not seen this change of colour, so loadSize() must follow to fill the
        // fields from the grid.
        m_grid.showColour(m_grid.rowOfColour(key.cor));
        m_keypad.loadSize();
    }
    refresh();
}

QString ArticlePanel::title() const
{
    const QString artigo = Traduz("trad.Artigo") + " - ";
    // A free text article gets the "article" prefix only while it is new to the order, and its
    // reference is not shown.
    if (isFreeText())
        return (m_isNew ? artigo : "") + Traduz("trad.ArtigoLivre");
    return artigo + codigo() + (isReadOnly() ? "" : '(' + orders::DevolveCaracteres(descricao()) + ')');
}

void ArticlePanel::setDescricao(const QString &descricao)
{
    m_grid.setDescricao(descricao);
    emit changed();
}

bool ArticlePanel::comVolumes() const
{
    return varGlobal().comVolumes() != 0;
}

// Price and discount each need their own permission, which must be exactly 1. Without the price
// permission, quantity and volume can still be typed in an order that is not read-only.
bool ArticlePanel::isEnabled(int field) const
{
    return !isReadOnly() && (field != Preco || varGlobal().podeAlterarPreco() == 1)
           && (field != Desconto || varGlobal().podeDefinirDesc() == 1);
}

QString ArticlePanel::notice() const
{
    // Indexed by field number, so the order must follow the values of Field.
    const char *captions[] = {"trad.Quant", "trad.Volumes", "trad.Preco", "trad.Desc"};
    // A refused text takes precedence: the readings of the other fields are left out until it is
    // settled. Passing both values to arg in one call keeps a percent sign typed by the user from
    // being taken as a place to fill.
    if (const auto refused = m_keypad.refused()) {
        return Traduz(captions[refused->field]) + ": "
               + Traduz(refused->belowZero ? "trad.NumeroNegativo" : "trad.NumeroFica")
                     .arg(refused->text, refused->kept);
    }
    QStringList readings;
    for (const Field field : {Quantidade, Volume, Preco, Desconto}) {
        if (const QString reading = m_keypad.reading(orders::Keypad::Field(field)); !reading.isEmpty())
            readings << Traduz(captions[field]) + ": " + Traduz("trad.LidoComo").arg(texts()[field], reading);
    }
    return readings.join('\n');
}

// No value means that the fields do not stand in the way of confirming. A number below zero reuses
// the text of notice(); otherwise the message quotes what could not be read.
std::optional<QString> ArticlePanel::refusal() const
{
    const auto refused = m_keypad.refused();
    if (!refused)
        return std::nullopt;
    return refused->belowZero ? notice() : Traduz("trad.NumeroIlegivel").arg(refused->text);
}

QString ArticlePanel::precoLiq() const
{
    return formats::arredondaValor(m_grid.price().precoLiq(), 2);
}

QString ArticlePanel::unidades() const
{
    return formats::arredondaValor(m_grid.unidades(), 2);
}

QString ArticlePanel::unidade() const
{
    return orders::unitShown(m_grid.artigo().unidade);
}

QString ArticlePanel::valor() const
{
    return formats::DevolveValor(m_grid.valor());
}

void ArticlePanel::confirm()
{
    m_grid.confirm();
    m_draft.markChanged();
}

void ArticlePanel::offerRemoval(std::function<void()> articleRemoved)
{
    // The values are also the row numbers in the popup, so they must match the order of the
    // labels. The second row exists only for an article with colours, and is then the one selected
    // at first, as it removes less.
    enum Removal { WholeArticle, SelectedColour };
    components::PopupList::Options options{.title = Traduz("trad.Eliminar"),
                                           .labels = {Traduz("trad.TodoOArtigo")},
                                           .selectedItems = {hasColours() ? SelectedColour : WholeArticle},
                                           .allowMultipleSelection = true};
    if (hasColours())
        options.labels << Traduz("trad.SoEstaCor") + " (" + m_grid.cor()._Cor + ')';

    m_owner.open<components::PopupList>(options, [=, this](const QList<int> &picked) {
        // Both rows can be picked together; the whole article then wins. The panel is not
        // refreshed in that case, since the callback takes the user away from it.
        if (picked.contains(WholeArticle)) {
            m_draft.lines().removeArticle(codigo());
            articleRemoved();
        } else if (picked.contains(SelectedColour)) {
            m_grid.removeColour();
            // The fields still hold the numbers of the removed colour until they are loaded again.
            m_keypad.loadSize();
            refresh();
        }
    });
}

void ArticlePanel::listCores_clickHandler(int row)
{
    // Goes through the keypad and not straight to the grid, so that the number fields follow the
    // selection.
    m_keypad.selectColour(row);
    refresh();
}

void ArticlePanel::listTamanhos_clickHandler(int row)
{
    m_keypad.selectSize(row);
    refresh();
}

void ArticlePanel::field_clickHandler(int field)
{
    m_keypad.setFocus(orders::Keypad::Field(field));
    // Typing into a field also brings the keypad back if the picture had its place.
    m_keypadShown = true;
    refresh();
}

void ArticlePanel::field_changeHandler(const QString &text)
{
    m_keypad.type(text);
    refresh();
}

void ArticlePanel::AdicionaValor(const QString &key)
{
    // Only the first character is used, so the key must not be empty.
    m_keypad.AdicionaValor(key.front());
    refresh();
}

void ArticlePanel::RetiraValor()
{
    m_keypad.RetiraValor();
    refresh();
}

void ArticlePanel::MudaFocus()
{
    m_keypad.MudaFocus();
    refresh();
}

void ArticlePanel::step(int by)
{
    m_keypad.step(by);
    refresh();
}

void ArticlePanel::butStock_clickHandler()
{
    m_owner.attempt([this] {
        // Without colours there is no colour to ask for, so none is passed. A row tapped in the
        // stock list comes back through goToStockRow.
        openLiveStock(m_owner, codigo(), hasColours() ? std::optional(m_grid.cor()._Cor) : std::nullopt,
                      [this](const QString &cor, const QString &tamanho) { goToStockRow(cor, tamanho); });
    });
}

// Colour and size are looked up separately: one that the grid does not have leaves that selection
// as it was, and the other is still applied.
void ArticlePanel::goToStockRow(const QString &cor, const QString &tamanho)
{
    if (const int row = m_grid.rowOfColour(cor); row >= 0 && hasColours())
        m_keypad.selectColour(row);
    if (const int row = m_grid.rowOfSize(tamanho); row >= 0)
        m_keypad.selectSize(row);
    refresh();
}

// One signal serves all the bound texts, so a handler that touches the grid or the keypad must end
// here, or the panel goes on showing old values.
void ArticlePanel::refresh()
{
    m_cores.update(m_grid.cores());
    m_tamanhos.update(m_grid.tamanhos());
    emit changed();
}

} // namespace views
