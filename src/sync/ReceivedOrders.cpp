#include "sync/ReceivedOrders.h"

#include "Classes/Traducoes.h"
#include "dao/EncomendaDAO.h"
#include "dao/sql/TemporaryKeys.h"
#include "formats/Amounts.h"
#include "formats/Cells.h"
#include "formats/Dates.h"

namespace synchronisation {

using namespace formats;

namespace {

// A received order names its VAT rate only, and a line needs a VAT table too.
constexpr int standardVatRate = 23;
constexpr int standardVatTable = 2;
constexpr int otherVatTable = 1;

constexpr int closedPosition = 1;

double numberIn(const QVariant &cell)
{
    return cellNumber(cell).value_or(0);
}

QString optionalText(const QVariant &cell)
{
    const QString text = cellText(cell);
    return text == "null" ? "" : text;
}

dao::Encomenda headerOf(const Table::Row &row)
{
    const bool closed = numberIn(row["Pos"]) == closedPosition;
    return {
        .nEncomenda = cellWhole(row["IDOlvamo"]),
        .nServidor = cellWhole(row["SerieNum"]),
        .tipo = dao::TipoDossie::Encomenda,
        .cliente = cellText(row["Cliente"]),
        .centro = cellText(row["Centro"]),
        .data = paddedDate(cellDate(row["Data"])),
        .dataEntrega = paddedDate(cellDate(row["DataEntrega"])),
        .cPagamento = cellText(row["CondPag"]),
        .cEntrega = cellText(row["CondEntrega"]),
        .observacoes = cellText(row["ObsFactura"]),
        .quantidade = numberIn(row["Quant"]),
        .desconto = numberIn(row["DescFactura"]),
        .morNum = cellWhole(row["NumMorada"]),
        .status = closed ? dao::StatusEncomenda::Closed : dao::StatusEncomenda::Released,
        .sincronizada = true,
        .repeticao = numberIn(row["Repeticao"]) != 0,
    };
}

dao::EncomendaLinha processRowEncLinhas(const Table::Row &row, double iva)
{
    const double preco = numberIn(row["Preco"]);
    const double valor = numberIn(row["Valor"]);
    return {
        .refArtigo = optionalText(row["Artigo"]),
        .descricao = optionalText(row["Obs"]),
        .cor = cellText(row["Cor"]),
        .tamanho = cellText(row["Tam"]),
        .quantidade = numberIn(row["Quant"]),
        .desconto = numberIn(row["Desconto"]),
        .iva = toWhole(iva),
        .tabiva = iva == standardVatRate ? standardVatTable : otherVatTable,
        .preco = preco,
        .precoArtigo = preco,
        .precoAlterado = preco,
        .valorSD = valor,
        .valor = valor,
        .unidade = optionalText(row["Un"]),
    };
}

/// An order whose acknowledgement was lost is offered as a new one again. This is the number that it got the
/// first time, or else the next one.
int numberForNew(dao::Encomenda received)
{
    for (const auto &stored : dao::EncomendaDAO::getAllEncomendasByCli(received.cliente, received.tipo)) {
        received.nEncomenda = stored.nEncomenda;
        if (received.nServidor != 0 && received == stored)
            return stored.nEncomenda;
    }
    return dao::EncomendaDAO::proximoNumero();
}

/// A received order may name a local one that was never sent: after the database was deleted and the numbers
/// began again, or by the back office's mistake. That one is the representative's work, and stays.
bool isUnsent(int nEncomenda)
{
    const auto stored = dao::EncomendaDAO::getEncomendaByNumero(nEncomenda);
    return stored && !stored->sincronizada;
}

/// Gives the local number that the order is stored under.
int storeOrder(const Table::Row &header, const Table &lines)
{
    dao::Encomenda encomenda = headerOf(header);
    QList<dao::EncomendaLinha> linhas;
    for (const Table::Row row : lines) {
        linhas << processRowEncLinhas(row, numberIn(header["IVA"]));
        encomenda.valor += linhas.last().valor;
    }
    encomenda.valor = roundToCents(encomenda.valor);
    // A number beyond the keys' range would leave none for the next new order.
    if (encomenda.nEncomenda == 0 || std::abs(encomenda.nEncomenda) > dao::maxKey
        || isUnsent(encomenda.nEncomenda))
        encomenda.nEncomenda = numberForNew(encomenda);
    dao::EncomendaDAO::create(encomenda, linhas);
    return encomenda.nEncomenda;
}

void receiveNext(Procedure &procedure, const Procedure::Turn &turn, int received)
{
    const auto call = procedure.service().SincronizadoEncomendas(procedure.device());
    procedure.await(call, [&procedure, turn, received](const Tables &result) {
        const Table headers = services::tableOf(result, "Encomendas");
        if (headers.isEmpty())
            return procedure.report(QString::number(received) + ' ' + Traduz("trad.encomendasSincronizadas"));

        // Acknowledged once it is stored, with the number that it is stored under.
        procedure.store([headers, lines = services::tableOf(
                                      result, "EncomendasLinhas")] { return storeOrder(headers[0], lines); },
                        [&procedure, turn, received, enc = cellText(headers[0]["Enc"])](int number) {
                            procedure.acknowledge(
                                "ENCV", enc + ';' + QString::number(number),
                                [&procedure, turn, received] { receiveNext(procedure, turn, received + 1); });
                        });
    });
}

} // namespace

void receiveOrders(Procedure &procedure)
{
    procedure.whenFree(Procedure::Lane::ReceivedOrders,
                       [&procedure](const Procedure::Turn &turn) { receiveNext(procedure, turn, 0); });
}

} // namespace synchronisation
