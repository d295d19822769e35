/*
 * Turns an order and its lines into two XML documents, one for the header and one for the lines.
 * Both public functions go through `write`, which builds the records, strikes out the unwanted
 * fields and wraps the rest. Client details and article texts are looked up meanwhile, so they
 * show what is stored at that moment.
 */
#include "orders/OrderXml.h"

#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/LookupDAO.h"
#include "formats/Amounts.h"
#include "formats/Xml.h"

namespace orders {

namespace {

/// The back office expects this rate in every header; the rates that count are those of the lines.
constexpr int headerVat = 23;

formats::XmlRecord headerRecord(const dao::Encomenda &encomenda)
{
    // An unknown client gives a default record, so the order is still written with its own code in
    // `cliente`.
    const auto cliente = dao::ClienteDAO::getClienteByCodigo(encomenda.cliente).value_or(dao::Cliente());
    // `valorCD` and `valorSI` are worked out here from stored amounts, without rounding: a `valor`
    // of 123 with a `valorIva` of 23 gives a `valorSI` of 100.
    return {
        {"nEncomenda", encomenda.nEncomenda},
        {"nServidor", encomenda.nServidor},
        {"tipo", int(encomenda.tipo)},
        {"encCliente", encomenda.cliente}, // The client's code here too, not the client's own reference.
        {"cliente", encomenda.cliente},
        {"nomecliente", cliente.nome},
        {"contribuinte", cliente.contribuinte},
        {"morada1", cliente.morada1},
        {"morada2", cliente.morada2},
        {"morada3", cliente.morada3},
        {"cpostal", cliente.codPostal},
        {"email", cliente.email},
        {"centro", encomenda.centro},
        {"data", encomenda.data},
        {"dataEntrega", encomenda.dataEntrega},
        {"cPagamento", encomenda.cPagamento},
        {"cPagamentoDes", dao::CondPadDAO::GetDescricaoCondPag(encomenda.cPagamento)},
        {"cEntrega", encomenda.cEntrega},
        {"cEntregaDes", dao::CondEntreDAO::GetDescricaoCond(encomenda.cEntrega)},
        {"observacoes", encomenda.observacoes},
        {"quantidade", encomenda.quantidade},
        {"iva", headerVat},
        {"desconto", encomenda.desconto},
        {"valorBru", encomenda.valorBruto},
        {"valorDesc", encomenda.valorDescComercial},
        {"valorCD", encomenda.valorBruto - encomenda.valorDescComercial},
        {"valorSI", encomenda.valor - encomenda.valorIva},
        {"valorIVA", encomenda.valorIva},
        {"valor", encomenda.valor},
        {"repeticao", encomenda.repeticao},
        {"morNum", encomenda.morNum},
    };
}

formats::XmlRecord lineRecord(const dao::EncomendaLinha &linha)
{
    // The description decides for the unit too: a line with its own text keeps its own unit, even
    // an empty one, while one without takes both from the article.
    const bool ownText = !linha.descricao.isEmpty();
    // Kept unrounded so that each amount is rounded once, from the full product: 3 at 9.99 with 10
    // % off gives 29.97 for `valor` and 26.973, hence 26.97, for `valorCD`.
    const double valor = linha.quantidade * linha.precoSD;
    return {
        {"id", linha.id},
        {"nEncomenda", linha.nEncomenda},
        {"refArtigo", linha.refArtigo},
        {"descArtigo", ownText ? linha.descricao : dao::ArtigoDAO::GetDescricaoArtigo(linha.refArtigo)},
        {"unidade", ownText ? linha.unidade : dao::ArtigoDAO::GetUnidadeArtigo(linha.refArtigo)},
        {"cor", linha.cor},
        {"tamanho", linha.tamanho},
        {"quantidade", linha.quantidade},
        {"volume", linha.volume},
        {"tabiva", linha.tabiva},
        {"iva", linha.iva},
        {"preco", linha.precoSD},
        {"desconto", linha.desconto},
        {"valorCD", formats::arredondaValor(valor * (1 - linha.desconto / 100), 2)},
        {"valor", formats::arredondaValor(valor, 2)},
    };
}

OrderXml write(const dao::Encomenda &encomenda, const QList<dao::EncomendaLinha> &linhas,
               const QStringList &leftOut)
{
    // One list of names serves header and lines alike, as a name that a record lacks removes
    // nothing.
    const auto kept = [&](formats::XmlRecord record) {
        record.removeIf([&](const formats::XmlField &field) { return leftOut.contains(field.name); });
        return record;
    };
    QList<formats::XmlRecord> lines;
    for (const dao::EncomendaLinha &linha : linhas)
        lines << kept(lineRecord(linha));
    return {formats::xmlDocument("Encomendas", "Encomenda", {kept(headerRecord(encomenda))}),
            formats::xmlDocument("EncomendaLinhas", "EncomendaLinha", lines)};
}

} // namespace

OrderXml uploadXml(const dao::Encomenda &encomenda, const QList<dao::EncomendaLinha> &linhas)
{
    OrderXml xml = write(encomenda, linhas, {});
    // An order without lines goes up with an empty text for them, in place of a document that has
    // only a root element.
    if (linhas.isEmpty())
        xml.linhas = "";
    return xml;
}

OrderXml emailXml(const dao::Encomenda &encomenda, const QList<dao::EncomendaLinha> &linhas)
{
    return write(encomenda, linhas, {"repeticao", "morNum", "volume"});
}

} // namespace orders
