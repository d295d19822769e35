#include "faults/FaultTest.h"

#include "dao/GlobalDAO.h"
#include "platform/Files.h"

namespace {

Book firstRowsOf(Book book)
{
    constexpr qsizetype rows = 2;
    for (Table *table : {&book.clientes, &book.moradas, &book.zonas, &book.paises, &book.condPag,
                         &book.artigos, &book.familias, &book.cores, &book.tamanhos, &book.assuntos})
        *table = LongTable(*table).page(0, rows);
    book.documentosLinha = book.documentosLinha.page(0, rows);
    return book;
}

} // namespace

void FaultTest::settle()
{
    reopen();
    waitForCallsToEnd();
}

void FaultTest::startOver()
{
    settle();
    server.behave();
    server.office = Office(firstRowsOf(m_book));
    messages.clear();

    if (m_file.isEmpty()) {
        makeRecords();
        makeOrder(2);
        dao::GlobalDAO::close();
        count("clientes"); // The second opening upgrades a new file.
        m_file = storeAsOneFile();
    }
    dao::GlobalDAO::replaceDatabase(m_file);
}

bool FaultTest::synchroniseFully()
{
    reports.clear();
    run(Mode::General);
    sync->answerDocuments(true);
    waitUntilIdle();
    return !reports.isEmpty();
}

void FaultTest::expectRecordsStored()
{
    EXPECT_THAT(query("PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_GE(count("clientes WHERE nome = 'Lãs'"), 1);
    EXPECT_GE(count("Moradas WHERE nome = 'Shop'"), 1);
    EXPECT_EQ(count("Marcacoes WHERE id = -1"), 1);
    EXPECT_EQ(count("Encomendas JOIN EncomendaLinhas USING (nEncomenda) WHERE refArtigo = 'A'"), made.last());
}

void FaultTest::expectNothingLost()
{
    expectRecordsStored();
    for (int kind = 0; kind < made.size(); ++kind)
        EXPECT_GE(waiting()[kind] + uploaded()[kind], made[kind]) << uploads[kind].toStdString();
}

void FaultTest::expectRecovery(const QList<qsizetype> &expected)
{
    EXPECT_TRUE(synchroniseFully()) << messages.join('|').toStdString();
    expectNothingLost();
    EXPECT_THAT(waiting(), Each(0));
    EXPECT_EQ(uploaded(), expected);
    EXPECT_EQ(count("Artigos"), server.office.book.artigos.size());
    EXPECT_EQ(count("DocumentosLinha"), server.office.book.documentosLinha.size());
}

WriteLimit::WriteLimit(rlim_t bytes, void (*onAttempt)(int)) : m_handler(std::signal(SIGXFSZ, onAttempt))
{
    getrlimit(RLIMIT_FSIZE, &m_limit);
    const rlimit lowered{bytes, m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

WriteLimit::~WriteLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
}
