#include "skins/history/HistoryRows.h"

#include "Classes/ShownDate.h"
#include "Classes/VariaveisGlobais.h"
#include "formats/Amounts.h"

namespace skins {
namespace {

using dao::Documento;
using dao::DocumentoLinha;
using dao::Encomenda;
using formats::arredondaValor;
using formats::DevolveValor;

/// Sums of fractions are rounded, or 0.1 and 0.2 would show as 0.30000000000000004.
QString quantity(double quantidade, const QString &unidade = {})
{
    constexpr int decimals = 3;
    const QString number = formats::shortest(formats::toNumber(arredondaValor(quantidade, decimals)));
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

QString DevolveUnidade(const QString &unidade)
{
    if (!varGlobal().UnidadeMedida().isEmpty())
        return varGlobal().UnidadeMedida();
    return unidade.isEmpty() ? "Un" : unidade;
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
                           quantity(linha.quantidade, DevolveUnidade(linha.unidade))};
    });
}

} // namespace skins
