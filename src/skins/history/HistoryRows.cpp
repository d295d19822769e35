#include "skins/history/HistoryRows.h"

#include "Classes/ShownDate.h"
#include "formats/Amounts.h"
#include "orders/LineTexts.h"

namespace skins {
namespace {

using dao::Documento;
using dao::DocumentoLinha;
using dao::Encomenda;
using formats::arredondaValor;
using formats::DevolveValor;

QString quantity(double quantidade, const QString &unidade = {})
{
    const QString number = orders::shownQuantity(quantidade);
    return unidade.isEmpty() ? number : number + ' ' + unidade;
}

QString DevolveCab(const Encomenda &encomenda)
{
    const QString server = encomenda.nServidor == 0 ? "" : QString(" (%1)").arg(encomenda.nServidor);
    return QString::number(encomenda.nEncomenda) + server + " | " + shownDate(encomenda.data);
}

QString DevolveIcon(const Encomenda &encomenda)
{
    return encomenda.sincronizada ? "imageSincro" : "imageSemSincro";
}

QString valueWithColourAndSize(const DocumentoLinha &linha)
{
    QString text = arredondaValor(linha.valor, 2) + " €";
    if (!linha.cor.isEmpty())
        text += " (Cor:" + linha.cor + ')';
    if (!linha.tamanho.isEmpty())
        text += " (Tam:" + linha.tamanho + ')';
    return text;
}

/// "6 Un × 9.99 -10%"
QString calculation(const DocumentoLinha &linha)
{
    QString text = quantity(linha.quantidade, linha.unidade) + " × " + arredondaValor(linha.preco, 2);
    for (const double discount : {linha.desc1, linha.desc2}) {
        if (discount != 0)
            text += ' ' + formats::shortest(-discount) + '%';
    }
    return text;
}

} // namespace

void addOrderRoles(components::RecordList<Encomenda> &list)
{
    list.addRole("title", DevolveCab);
    list.addRole("picture", DevolveIcon);
    list.addRole("valor", [](const Encomenda &encomenda) { return DevolveValor(encomenda.valor); });
    list.addRole("quantidade", [](const Encomenda &encomenda) { return quantity(encomenda.quantidade); });
    list.addRole("entrega", [](const Encomenda &encomenda) { return shownDate(encomenda.dataEntrega); });
}

void addDocumentRoles(components::RecordList<Documento> &list)
{
    list.addRole("title", [](const Documento &doc) { return doc.nomeDoc + ' ' + doc.numDocumento; });
    list.addRole("valor", [](const Documento &doc) { return DevolveValor(doc.total); });
    list.addRole("credit", [](const Documento &doc) { return doc.total < 0; });
    list.addRole("details", [](const Documento &doc) {
        return QStringList{shownDate(doc.data),
                           Traduz("trad.Vencimento") + ": " + shownDate(doc.dataVencimento),
                           quantity(doc.quantidade, doc.unidade)};
    });
}

void addDocumentLineRoles(components::RecordList<DocumentoLinha> &list)
{
    list.addRole("title", &DocumentoLinha::nomeArtigo);
    list.addRole("valor", valueWithColourAndSize);
    list.addRole("details", [](const DocumentoLinha &linha) {
        return QStringList{linha.artigo, calculation(linha)};
    });
}

void addProductRoles(components::RecordList<DocumentoLinha> &list)
{
    list.addRole("title", &DocumentoLinha::nomeArtigo);
    list.addRole("valor", [](const DocumentoLinha &linha) { return arredondaValor(linha.valor, 2); });
    list.addRole("details", [](const DocumentoLinha &linha) {
        return QStringList{shownDate(linha.data), linha.artigo,
                           quantity(linha.quantidade, orders::DevolveUnidade(linha.unidade))};
    });
}

} // namespace skins
