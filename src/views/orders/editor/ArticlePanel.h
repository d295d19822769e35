#pragma once

#include "components/RecordList.h"
#include "components/View.h"
#include "orders/Draft.h"
#include "orders/Keypad.h"

namespace views {

/// One article open in the order editor: its colours and sizes, the number fields and the keypad.
class ArticlePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the order editor")
    Q_PROPERTY(QString codigo READ codigo CONSTANT)
    Q_PROPERTY(bool freeText READ isFreeText CONSTANT)
    Q_PROPERTY(QString descricao READ descricao WRITE setDescricao NOTIFY changed)
    Q_PROPERTY(QString observacoes READ observacoes CONSTANT)
    Q_PROPERTY(bool readOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(bool comVolumes READ comVolumes CONSTANT)
    Q_PROPERTY(bool hasColours READ hasColours CONSTANT)
    Q_PROPERTY(bool hasSizes READ hasSizes CONSTANT)
    Q_PROPERTY(QAbstractListModel *cores READ cores CONSTANT)
    Q_PROPERTY(QAbstractListModel *tamanhos READ tamanhos CONSTANT)
    Q_PROPERTY(int colourRow READ colourRow NOTIFY changed)
    Q_PROPERTY(int sizeRow READ sizeRow NOTIFY changed)
    Q_PROPERTY(QStringList texts READ texts NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool refuses READ refuses NOTIFY changed)
    Q_PROPERTY(bool novoFocus READ novoFocus NOTIFY changed)
    Q_PROPERTY(int markedField READ markedField NOTIFY changed)
    Q_PROPERTY(bool keypadShown MEMBER m_keypadShown NOTIFY changed)
    Q_PROPERTY(QString precoLiq READ precoLiq NOTIFY changed)
    Q_PROPERTY(QString unidades READ unidades NOTIFY changed)
    Q_PROPERTY(QString unidade READ unidade CONSTANT)
    Q_PROPERTY(QString valor READ valor NOTIFY changed)

public:
    enum Field {
        Quantidade = orders::Keypad::Quantidade,
        Volume = orders::Keypad::Volume,
        Preco = orders::Keypad::Preco,
        Desconto = orders::Keypad::Desconto,
    };
    Q_ENUM(Field)

    /// Opens the key's article, on the key's colour if the order holds lines of it.
    ArticlePanel(components::View &owner, orders::Draft &draft, const orders::LineKey &key);

    QString title() const;
    QString codigo() const { return m_grid.artigo().codigo; }
    bool isFreeText() const { return m_grid.isFreeText(); }
    QString descricao() const { return m_grid.artigo().descricao; }
    void setDescricao(const QString &descricao);
    QString observacoes() const { return m_grid.artigo().observacoes; }
    bool isReadOnly() const { return m_draft.isReadOnly(); }
    bool comVolumes() const;

    bool hasColours() const { return m_grid.hasColours(); }
    bool hasSizes() const { return m_grid.hasSizes(); }
    QAbstractListModel *cores() { return &m_cores; }
    QAbstractListModel *tamanhos() { return &m_tamanhos; }
    int colourRow() const { return m_grid.colourRow(); }
    int sizeRow() const { return m_grid.sizeRow(); }

    /// The texts of the number fields, by `Field`.
    QStringList texts() const { return m_keypad.texts(); }
    /// Which field's text the order has not taken and what it holds instead; or else what each text was read
    /// as, where the text does not say it in the panel's own form; empty when there is nothing to tell.
    QString notice() const;
    bool refuses() const { return m_keypad.refused().has_value(); }
    /// Why the article cannot be confirmed as its fields stand.
    std::optional<QString> refusal() const;
    bool novoFocus() const { return m_keypad.novoFocus(); }
    /// The field that the keypad types into; -1 while the picture has the keypad's place.
    int markedField() const { return m_keypadShown ? m_keypad.focus() : -1; }
    Q_INVOKABLE bool isEnabled(int field) const;
    QString precoLiq() const;
    QString unidades() const;
    QString unidade() const;
    QString valor() const;

    /// Puts what was entered into the order.
    void confirm();
    /// Lets the representative remove the selected colour or the whole article from the order.
    void offerRemoval(std::function<void()> articleRemoved);

    Q_INVOKABLE void listCores_clickHandler(int row);
    Q_INVOKABLE void listTamanhos_clickHandler(int row);
    Q_INVOKABLE void field_clickHandler(int field);
    Q_INVOKABLE void field_changeHandler(const QString &text);
    Q_INVOKABLE void AdicionaValor(const QString &key);
    Q_INVOKABLE void RetiraValor();
    Q_INVOKABLE void MudaFocus();
    Q_INVOKABLE void step(int by);
    Q_INVOKABLE void butStock_clickHandler();

signals:
    void changed();

private:
    void goToStockRow(const QString &cor, const QString &tamanho);
    void refresh();

    components::View &m_owner;
    orders::Draft &m_draft;
    bool m_isNew; ///< The order held no line of it when it was opened.
    orders::Grid m_grid;
    orders::Keypad m_keypad;
    components::RecordList<dao::Cor> m_cores;
    components::RecordList<dao::Tamanho> m_tamanhos;
    bool m_keypadShown;
};

} // namespace views
