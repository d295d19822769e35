/*
 * Answers the calls of devices from a book in memory and takes in the records they send back.
 * Incoming XML goes through readRecords and is kept as sent; clients, addresses and appointments
 * already in the book are also turned into cells and put there. A paged download takes two calls:
 * page reads at the cursor kept for that device and code, and acknowledge moves it on, so a page
 * that was not acknowledged comes again. An order likewise waits until it is acknowledged.
 */
#include "backoffice/Office.h"

#include "backoffice/Call.h"
#include "backoffice/Rows.h"
#include "formats/Dates.h"

#include <QXmlStreamReader>

namespace backoffice {
namespace {

using formats::Table;

/// The empty text is a document without records.
QList<Record> readRecords(const QString &document, const QString &root, const QString &element)
{
    QList<Record> records;
    if (document.isEmpty())
        return records;

    QXmlStreamReader xml(document);
    // raiseError does not throw: it makes the following reads fail, so the loops end and the check
    // after them throws. No half-read list is returned.
    if (xml.readNextStartElement() && xml.name() != root)
        xml.raiseError("The root is " + xml.name().toString());
    while (xml.readNextStartElement()) {
        if (xml.name() != element)
            xml.raiseError("A record is named " + xml.name().toString());
        Record &record = records.emplace_back();
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            // This also consumes the field's end tag, so the inner loop can go on to the next
            // field. An element nested inside a field is an error.
            record[name] = xml.readElementText();
        }
    }
    if (xml.hasError())
        throw BadRequest{"Not a document of " + root + ": " + xml.errorString()};
    return records;
}

std::optional<Order> readOrder(const QString &header, const QString &lines)
{
    const QList<Record> headers = readRecords(header, "Encomendas", "Encomenda");
    if (headers.size() > 1)
        throw BadRequest{"One order a call"};
    // Without a header the lines are not even parsed, so a fault in them goes unreported.
    if (headers.isEmpty())
        return std::nullopt;
    return Order{headers.first(), readRecords(lines, "EncomendaLinhas", "EncomendaLinha")};
}

bool isTrue(const QString &text)
{
    // The match is exact: "True" and "1" count as false.
    return text == "true";
}

/// The cells that a client and a delivery address share.
QVariantHash addressCells(const Record &record)
{
    // Codigo is left to the callers, because it comes from `codigo` for a client but from
    // `cliente` for an address. A Tipo that is not a number becomes 0.
    return {{"Nome", record["nome"]},        {"Morada1", record["morada1"]}, {"Morada2", record["morada2"]},
            {"Morada3", record["morada3"]},  {"CP", record["codPostal"]},    {"Pais", record["pais"]},
            {"Tipo", record["tipo"].toInt()}};
}

QVariantHash clientCells(const Record &client)
{
    QVariantHash cells = addressCells(client);
    cells.insert({{"Codigo", client["codigo"]},
                  {"NomeComercial", client["nomeComercial"]},
                  {"NCont", client["contribuinte"]},
                  {"Telefones", client["telefone"]},
                  {"Fax", client["fax"]},
                  {"Email", client["email"]},
                  {"Contacto", client["contacto"]},
                  {"Zona", client["zona"]},
                  {"CondPag", client["condPag"]},
                  {"CondEntrega", client["condEntrega"]},
                  {"Banco", client["banco"]},
                  {"TabPreco", client["escalao"].toInt()},
                  {"Obs", client["observacoes"]},
                  {"Credito1", client["credito1"].toDouble()},
                  {"Credito2", client["credito2"].toDouble()},
                  {"Centro", client["centro"]},
                  {"tipoDesc", client["tipoDesc"]}});
    return cells;
}

int nextAddressNumber(const Table &moradas, const QString &client)
{
    // Gaps are not refilled: numbers 1 and 3 give 4, and a client without addresses gets 1.
    int highest = 0;
    for (const auto row : where(moradas, "Codigo", client))
        highest = std::max(highest, row["Num"].toInt());
    return highest + 1;
}

} // namespace

QString Office::logIn(const QString &device)
{
    // Without its cursors the device starts every paged download afresh, even one it left halfway.
    m_cursors.remove(device);
    return loginAnswer;
}

Table Office::page(const QString &device, const QString &code, const LongTable &table)
{
    Cursor &cursor = m_cursors[device][code];
    const Table page = table.page(cursor.first);
    // Only a full page moves on. With 1200 rows the pages start at 0, 500 and 1000, and the last,
    // with 200 rows, sets next back to 0. With exactly 1000 rows the third page is empty and does
    // the same.
    cursor.next = page.size() == pageSize ? cursor.first + pageSize : 0;
    return page;
}

formats::TableResult Office::waitingOrder() const
{
    const QStringList all = textsOf(book.encomendas, "Enc");
    // Asking again gives the same order until acknowledge has entered its number in
    // deliveredOrders.
    const auto waiting = std::ranges::find_if(
        all, [this](const QString &enc) { return !deliveredOrders.contains(enc.toInt()); });
    const QString enc = waiting == all.end() ? "" : *waiting;
    return {{"Encomendas", where(book.encomendas, "Enc", enc)},
            {"EncomendasLinhas", where(book.encomendasLinhas, "Enc", enc)}};
}

void Office::acknowledge(const QString &device, const QString &code, const QString &extra)
{
    if (code == "ENCV") {
        // An extra of "2;17" stores 17 under order 2. Without a second part 0 is stored, and the
        // order still counts as delivered.
        deliveredOrders[extra.section(';', 0, 0).toInt()] = extra.section(';', 1, 1).toInt();
    } else {
        Cursor &cursor = m_cursors[device][code];
        // Acknowledging twice does no harm, since next changes only when another page is read.
        cursor.first = cursor.next;
    }
}

QList<QVariantList> Office::addClients(const QString &document)
{
    QList<QVariantList> newCodes;
    // The whole document is read before the first change, so a malformed one leaves the book as it
    // was.
    for (const Record &client : readRecords(document, "Clientes", "Cliente")) {
        clients << client;
        QVariantHash cells = clientCells(client);
        if (isTrue(client["novo"])) {
            const QString code = QString::number(nextClient++);
            newCodes.append({client["codigo"], code});
            // This replaces the device's code from clientCells and must come before put, which
            // uses Codigo as the key. The device learns its new code from the returned pair.
            cells.insert({{"Codigo", code},
                          {"TabIVA", client["pais"] == "PT" ? NormalVat : ExemptVat},
                          {"RegIVA", ClientsVat},
                          {"Situacao", ActiveClient}});
        }
        put(book.clientes, "Codigo", cells);
    }
    return newCodes;
}

QList<QVariantList> Office::addAddresses(const QString &document)
{
    QList<QVariantList> newKeys;
    for (const Record &address : readRecords(document, "Moradas", "Morada")) {
        addresses << address;
        QVariantHash cells = addressCells(address);
        cells.insert({{"Chave", address["chave"]}, {"Codigo", address["cliente"]}});
        if (isTrue(address["nova"])) {
            // Counted anew for each record, after put has stored the earlier ones, so two new
            // addresses of one client get different numbers.
            const int number = nextAddressNumber(book.moradas, address["cliente"]);
            // For client 1001 with a highest number of 3, the key is "41001".
            const QString key = QString::number(number) + address["cliente"];
            newKeys.append({address["chave"], key, number});
            cells.insert({{"Chave", key}, {"Num", number}});
        }
        put(book.moradas, "Chave", cells);
    }
    return newKeys;
}

QList<QVariantList> Office::addOrder(const QString &header, const QString &lines)
{
    const auto order = readOrder(header, lines);
    if (!order)
        return {};
    // Taken before the order is appended, so the first one gets firstOrderNumber itself.
    const qsizetype number = firstOrderNumber + orders.size();
    orders << *order;
    return {{order->header["nEncomenda"].toInt(), number}};
}

void Office::addAppointments(const QString &document)
{
    for (const Record &appointment : readRecords(document, "Marcacoes", "Marcacao")) {
        appointments << appointment;
        // One made on a device keeps that device's identifier, which means nothing to another.
        if (where(book.marcacoes, "ID", appointment["id"]).isEmpty())
            continue;
        // The device's texts become the cell types of the book here; a number that cannot be read
        // becomes 0.
        put(book.marcacoes, "ID",
            {{"ID", appointment["id"].toInt()},
             {"Data", serverTime(formats::convertMyDate2(appointment["data"]))},
             {"HInicio", appointment["hInicio"]},
             {"HFim", appointment["hFim"]},
             {"Inicio", appointment["inicio"].toInt()},
             {"Fim", appointment["fim"].toInt()},
             {"Assunto", appointment["assunto"]},
             {"AssuntoID", appointment["assuntoID"].toInt()},
             {"Descricao", appointment["descricao"]},
             {"Cliente", appointment["cliente"]},
             {"ClienteNome", appointment["clienteNome"]},
             {"Estado", appointment["estado"].toInt()}});
    }
}

bool Office::sendEmail(const QString &recipient, const QString &header, const QString &lines)
{
    // The order is read before the recipient is checked, so a malformed document throws whatever
    // the recipient.
    const auto order = readOrder(header, lines);
    if (!order || !recipient.contains('@'))
        return false;
    // The email is only recorded here, and its order gets no number because it does not join
    // orders.
    emails.append({recipient, *order});
    return true;
}

} // namespace backoffice
