#include "BareDatabase.h"
#include "Figures.h"
#include "Stores.h"
#include "backoffice/wire/Envelopes.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "services/soap/Envelope.h"

#include <QBuffer>
#include <QXmlStreamReader>

using namespace bench;
using benchmark::State;

namespace {

/// Of a bare pass of Qt's XML reader over the answers and bare inserts of their rows; and of those inserts
/// alone.
constexpr double timesTheFloor = 0.8;
constexpr double timesTheInserts = 1.5;

void passOver(const QByteArray &answer)
{
    QBuffer bytes;
    bytes.setData(answer);
    bytes.open(QIODevice::ReadOnly);
    for (QXmlStreamReader xml(&bytes); !xml.atEnd();)
        xml.readNext();
}

formats::Table decode(const QByteArray &answer)
{
    QBuffer bytes;
    bytes.setData(answer);
    bytes.open(QIODevice::ReadOnly);
    return soap::readAnswer(bytes).value().tables["Table"];
}

/// Decodes up to 20,000 rows from the answers that bring them, and stores them in an empty store.
void measureAnswers(State &state, const std::string &table, const backoffice::LongTable &source,
                    qsizetype (*load)(const formats::Table &), qsizetype rowsAnAnswer = backoffice::pageSize)
{
    QList<QByteArray> answers;
    for (qsizetype first = 0; first < std::min<qsizetype>(source.size(), 20'000); first += rowsAnAnswer)
        answers << backoffice::answerEnvelope(
            "Any", formats::TableResult{{"Table", source.page(first, rowsAnAnswer)}});
    const auto decodeAndStore = [&] {
        for (const QByteArray &answer : answers)
            load(decode(answer));
    };

    useEmptyStore();
    decodeAndStore();
    const std::vector<BareDatabase::Row> rows = BareDatabase().copy("SELECT * FROM " + table);
    const auto pass = [&] {
        for (const QByteArray &answer : answers)
            passOver(answer);
    };
    const auto insert = [&] {
        BareDatabase bare;
        for (qsizetype i = 0; i < answers.size(); ++i)
            bare.insert(table, std::span(rows).subspan(i * rowsAnAnswer, rowsAnAnswer));
    };
    withinFloor(state, timesTheFloor, {decodeAndStore, useEmptyStore}, {{pass}, {insert, useEmptyStore}},
                timesTheInserts);
}

void receiveClients(State &state)
{
    measureAnswers(state, "clientes", largeBook().clientes, dao::ClienteDAO::populateDatabase);
}
BENCHMARK(receiveClients)->Apply(runs<7>);

void receiveArticles(State &state)
{
    const formats::Table &all = largeBook().artigos;
    measureAnswers(state, "Artigos", all, dao::ArtigoDAO::populateDatabase, all.size());
}
BENCHMARK(receiveArticles)->Apply(runs<7>);

void receiveDocuments(State &state)
{
    measureAnswers(state, "Documentos", largeBook().documentos, dao::DocumentoDAO::populateDatabase);
}
BENCHMARK(receiveDocuments)->Apply(runs<7>);

void receiveDocumentLines(State &state)
{
    measureAnswers(state, "DocumentosLinha", largeBook().documentosLinha,
                   dao::DocumentoLinhaDAO::populateDatabase);
}
BENCHMARK(receiveDocumentLines)->Apply(runs<7>);

} // namespace
