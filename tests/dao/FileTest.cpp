/*
 * Checks the store as a file and as connections: its schema and upgrades, damaged or replaced
 * files, work by two threads at once, nested transactions, and the reading and binding of values.
 * Tests often put prepared bytes in place of the store and let the next query open them, since
 * opening is when a schema is made or upgraded; `restartProcess` forces such an opening. For the
 * concurrent cases a helper holds a transaction open on another thread until told to go on, so
 * that the order of events does not depend on timing.
 */
#include "dao/ClienteDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/StoreError.h"
#include "dao/StoreTest.h"
#include "dao/Transaction.h"
#include "dao/sql/Sql.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Worker.h"
#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>
#include <future>
#include <thread>

using namespace dao;

namespace {

// Each helper that runs a query opens the store if need be, so its first use after `put` or
// `deleteDatabase` is also what tries the new file.
class StoreFile : public Sandbox
{
protected:
    /// The file as it lies, without its log.
    static QByteArray bytes() { return platform::readFile(GlobalDAO::databasePath()).value(); }
    /// In place of the store, as another program might put it there.
    static void put(const QByteArray &content)
    {
        // The old store goes first, so that no connection or log of it is applied to the new
        // content.
        GlobalDAO::deleteDatabase();
        ASSERT_TRUE(platform::writeFile(GlobalDAO::databasePath(), content));
    }

    static QStringList columnsOf(const QString &table)
    {
        return query("SELECT name FROM pragma_table_info('" + table + "')");
    }
    static QStringList clients() { return query("SELECT codigo FROM clientes ORDER BY codigo"); }
};

TEST_F(StoreFile, NewFileHasTheSchemaThatTheBackOfficeReads)
{
    // Gives one line for each table, in the order of creation, with its columns, their types in
    // lower case and a mark on the key, to be compared with the lines of the schema file. SQLite's
    // own tables are left out.
    const QStringList schema =
        query("SELECT m.name || ': ' || group_concat(c.name || ' ' || lower(c.type) || iif(c.pk, ' key', "
              "''), ', ') "
              "FROM sqlite_master m, pragma_table_info(m.name) c "
              "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%' GROUP BY m.rowid ORDER BY m.rowid");

    EXPECT_EQ(schema, QString(platform::readFile(SCHEMA_FILE).value()).split('\n', Qt::SkipEmptyParts));
    EXPECT_THAT(query("SELECT * FROM Empresa"), ElementsAre("1|1.4.9"));
}

TEST_F(StoreFile, FileLeftEmptyByAKillGetsItsSchema)
{
    // SQLite takes a file of zero bytes for a valid database without tables, so opening it
    // succeeds and the schema must be added.
    put("");
    EXPECT_THAT(ClienteDAO::getAllClientes(), IsEmpty());
}

TEST_F(StoreFile, VersionsCompareAsText)
{
    // "1.10.0" is below "1.5.1" as text, since 1 sorts before 5, and is therefore upgraded. "1.5"
    // is a beginning of "1.5.1" and so below it too. The empty version means that the row is
    // missing, in which case nothing is upgraded or filled in.
    const std::pair<QString, bool> cases[] = {{"1.4.9", true},  {"1.10.0", true}, {"1.5", true},
                                              {"1.5.1", false}, {"1.6", false},   {"", false}};
    for (const auto &[version, upgraded] : cases) {
        GlobalDAO::deleteDatabase();
        // This query also creates the store just deleted. The version changed here has no effect
        // until the file is opened again, hence the restart.
        query(version.isEmpty() ? "DELETE FROM Empresa" : "UPDATE Empresa SET versao = '" + version + "'");
        restartProcess();

        EXPECT_EQ(columnsOf("Encomendas").contains("dataInicioEntrega"), upgraded) << version.toStdString();
        EXPECT_EQ(query("SELECT versao FROM Empresa").join(""), upgraded ? "1.5.1" : version);
    }
}

TEST_F(StoreFile, FileWithoutAVersionIsGivenOneAndUpgradedAtTheNextOpening)
{
    // The tables are old forms with few columns, each with a value that the upgrade has to carry
    // over or complete.
    put(madeWith({
        "CREATE TABLE EncomendaLinhas (nEncomenda, quantidade)",
        "INSERT INTO EncomendaLinhas VALUES (1, 2.5)",
        "CREATE TABLE CondPag (codigo, desconto)",
        "INSERT INTO CondPag VALUES ('30', 3)",
        "CREATE TABLE Cores (id)",
        "INSERT INTO Cores VALUES ('c')",
        "CREATE TABLE Tamanhos (id, ordem)",
        "INSERT INTO Tamanhos VALUES ('s', NULL), ('m', 2)",
        "CREATE TABLE Artigos (codigo, situacao)",
        "INSERT INTO Artigos VALUES ('a', 1)",
        "CREATE TABLE Documentos (cliente, data, total)",
        "INSERT INTO Documentos VALUES ('17', '', 0)",
        "CREATE TABLE ContasCorrentes (id)",
        "INSERT INTO ContasCorrentes VALUES ('i')",
    }));
    // The first opening only assigns 1.1.3 and adds the two price columns; the renamed columns and
    // the new tables come with the second.
    EXPECT_THAT(query("SELECT * FROM Empresa"), ElementsAre("1|1.1.3"));
    EXPECT_THAT(columnsOf("EncomendaLinhas"),
                ElementsAre("nEncomenda", "quantidade", "precoArtigo", "precoAlterado"));

    restartProcess();
    EXPECT_THAT(query("SELECT versao FROM Empresa"), ElementsAre("1.5.1"));
    // The 2.5 was stored as `quantidade`, so this shows that a renamed column keeps its values;
    // `desco` and `codCliente` below show the same.
    EXPECT_THAT(query("SELECT quant, volume FROM EncomendaLinhas"), ElementsAre("2.5|0"));
    EXPECT_THAT(query("SELECT desco FROM CondPag"), ElementsAre("3"));
    EXPECT_THAT(query("SELECT hexadecimal FROM Cores"), ElementsAre("#000000"));
    EXPECT_THAT(query("SELECT ordem FROM Tamanhos"), ElementsAre("0", "2"));
    EXPECT_THAT(query("SELECT situacao, novidade, preco10 FROM Artigos"), ElementsAre("1|0|NULL"));
    EXPECT_THAT(query("SELECT codCliente FROM Documentos"), ElementsAre("17"));
    EXPECT_THAT(query("SELECT codCliente FROM ContasCorrentes"), ElementsAre("NULL"));
    // A join of these tables gives 0 as soon as one is empty, so the count says little; what
    // matters is that the query fails if a table is missing.
    EXPECT_THAT(query("SELECT count(*) FROM Moradas, Tipos, Visitas, Catalogos, Centros"), ElementsAre("0"));
    EXPECT_THAT(query("SELECT count(*) FROM pragma_index_list('Documentos')"), ElementsAre("1"));
}

TEST_F(StoreFile, VersionTableWithoutItsVersionIsRecoveredAndTheFileUsable)
{
    ClienteDAO::create({.codigo = "1"});
    // The argument is evaluated before `put` runs, so the copy is taken from the store with client
    // 1 before that store is deleted.
    put(madeWith({"ALTER TABLE Empresa DROP COLUMN versao"}, storeAsOneFile()));
    ClienteDAO::create({.codigo = "2"});
    // A file without a log takes one up: the header's versions for reading and writing call for it.
    EXPECT_EQ(bytes().mid(18, 2), QByteArray("\x02\x02"));
    restartProcess();
    ClienteDAO::create({.codigo = "3"});
    EXPECT_THAT(clients(), ElementsAre("1", "2", "3"));
}

TEST_F(StoreFile, DamagedOrForeignFileIsAnErrorEveryTimeAndStaysAsItIs)
{
    ClienteDAO::create({.codigo = "1"});
    // The contents are built before the loop starts, while the store is still whole. The one cut
    // at 5000 bytes keeps SQLite's header of 100 bytes, so it looks like a database until more is
    // read.
    for (const QByteArray &content : {QByteArray("<html>Not found</html>"), storeAsOneFile().first(5000),
                                      madeWith({"CREATE TABLE songs (title)"})}) {
        put(content);
        EXPECT_THROW(ClienteDAO::getAllClientes(), StoreError);
        // A second attempt must fail as the first did, and neither may add a schema or otherwise
        // change the bytes.
        EXPECT_THROW(ClienteDAO::create({.codigo = "2"}), StoreError);
        EXPECT_TRUE(bytes() == content);
    }

    GlobalDAO::deleteDatabase();
    // No log or other companion file may stay behind, since a new store under the same name would
    // meet it.
    EXPECT_THAT(QDir(platform::device().storageDirectory).entryList(QDir::Files), IsEmpty());
    EXPECT_THAT(clients(), IsEmpty());
}

TEST_F(StoreFile, FolderThatTakesNoWritesIsToldAsReadOnly)
{
    // An open connection would be handed out again below, and the opening that has to fail would
    // not take place.
    GlobalDAO::close();
    // A folder that cannot hold the file: SQLite cannot open it.
    ASSERT_TRUE(platform::writeFile(platform::storagePath("file"), ""));
    platform::device().storageDirectory = platform::storagePath("file");
    struct Case
    {
        bool readOnly;
        int code; ///< As SQLite gives it.
        StoreError::Cause cause;
    };
    // The device's answer decides where SQLite's code leaves it open: 14 is `Other` or `ReadOnly`
    // depending on it. 10 | (3 << 8) is 778, an extended code with the primary code 10 in its low
    // byte, so it has to be treated as 10 is.
    const Case cases[] = {
        {false, 14, StoreError::Cause::Other},       {true, 14, StoreError::Cause::ReadOnly},
        {false, 10, StoreError::Cause::WriteFailed}, {true, 10 | (3 << 8), StoreError::Cause::ReadOnly},
        {true, 8, StoreError::Cause::ReadOnly},      {false, 13, StoreError::Cause::Full},
    };
    for (const Case &each : cases) {
        platform::device().isReadOnly = [&each](const QString &) { return each.readOnly; };
        EXPECT_EQ(StoreError::causeOf(each.code), each.cause) << each.code << ' ' << each.readOnly;
    }

    // The last case left the device answering false.
    platform::device().isReadOnly = [](const QString &) { return true; };
    try {
        GlobalDAO::sqlConnection();
        ADD_FAILURE() << "opened";
    } catch (const StoreError &error) {
        EXPECT_EQ(error.cause(), StoreError::Cause::ReadOnly);
    }
}

TEST_F(StoreFile, OnlyASoundDatabaseReplacesTheFile)
{
    ClienteDAO::create({.codigo = "1"});
    // Taken with client 1 only. Client 2, added afterwards, tells the present store from the copy:
    // as long as both are listed, nothing was replaced.
    const QByteArray sound = storeAsOneFile();
    ClienteDAO::create({.codigo = "2"});

    QByteArray holed = sound;
    // Overwrites the second 4096 bytes. Length and header remain right, so only a check of the
    // content can find the damage.
    holed.replace(4096, 4096, QByteArray(4096, 'x'));
    for (const QByteArray &content : {QByteArray(), QByteArray("text"), sound.chopped(4096), holed,
                                      madeWith({"CREATE TABLE songs (title)"})}) {
        EXPECT_THROW(GlobalDAO::replaceDatabase(content), StoreError);
        EXPECT_THAT(clients(), ElementsAre("1", "2"));
    }

    GlobalDAO::replaceDatabase(sound);
    EXPECT_THAT(clients(), ElementsAre("1"));
    // Whatever was written on the way, by the refused attempts too, must be gone.
    EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
}

TEST_F(StoreFile, ReceivedFileThatCallsForALogComesInAndLeavesNoneOfItsOwn)
{
    ClienteDAO::create({.codigo = "1"});
    // SQLite records this journal mode in the file itself, so the bytes carry it to wherever they
    // are opened.
    const QByteArray received = madeWith({"PRAGMA journal_mode = WAL"}, storeAsOneFile());
    ClienteDAO::create({.codigo = "2"});
    GlobalDAO::replaceDatabase(received);
    // Writing after the replacement shows that the new file is usable, and gives a log the
    // occasion to appear if the mode had been kept.
    query("INSERT INTO clientes (codigo) VALUES ('3')");
    EXPECT_THAT(clients(), ElementsAre("1", "3"));
    EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
}

/// The worker in the middle of its work on the store, until `finish` is called; what it began is then ended
/// and its connection closed.
class Worker
{
public:
    // `Writing` holds an uncommitted change of 2000 rows, `Reading` a view of the store as it was
    // when the work began.
    enum Work { Writing, Reading };

    // Returns only once the other thread has run its statements, so a test can rely on the
    // transaction being open. The wait also keeps `begun`, a local that the thread refers to,
    // alive until it is signalled. The future is shared because a plain one cannot be copied, and
    // neither could the lambda holding it.
    explicit Worker(Work work)
    {
        std::promise<void> begun;
        platform::beside(
            [work, &begun, go = m_go.get_future().share()] {
                // Declared before the transaction and so destroyed after it: the transaction ends
                // while its connection is still open, even when a statement throws.
                const auto closeAgain = qScopeGuard(GlobalDAO::close);
                std::optional<Transaction> transaction;
                if (work == Writing) {
                    // Changes beyond what its cache holds, which go to the disk before the commit.
                    Sql("PRAGMA cache_size = 10").run();
                    transaction.emplace();
                    // Each row has a name of 1000 characters, so the whole is about 2 MB, far more
                    // than ten pages.
                    Sql("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 2000) "
                        "INSERT INTO clientes (codigo, nome) SELECT 'W' || v, hex(randomblob(500)) FROM n")
                        .run();
                } else {
                    Sql("BEGIN").run();
                    // A plain BEGIN takes no lock and no view of the data; the first read does,
                    // which is why this query is needed.
                    Sql("SELECT count(*) FROM clientes").run();
                }
                begun.set_value();
                go.wait();
                if (transaction)
                    transaction->commit();
                else
                    Sql("COMMIT").run();
            },
            [this](std::exception_ptr failure) {
                EXPECT_FALSE(failure);
                m_done = true;
            });
        begun.get_future().wait();
    }
    // The completion function writes to this object, so the object has to last until that has run.
    // Copying is ruled out for the same reason.
    ~Worker() { finish(); }
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    /// Lets it end what it began.
    void go()
    {
        // A promise can be fulfilled only once, and a second attempt throws. This is called by a
        // waiting save, by `finish` and through the destructor, so later calls must do nothing.
        if (!std::exchange(m_going, true))
            m_go.set_value();
    }
    /// The same, and waits until it has.
    void finish()
    {
        go();
        EXPECT_TRUE(waitUntil([this] { return m_done; }));
    }

private:
    std::promise<void> m_go;
    bool m_going = false;
    bool m_done = false;
};

QStringList workersRows()
{
    // The worker's codes begin with W, unlike those of the tests, so the count is 0 until its
    // commit is visible and 2000 after.
    return query("SELECT count(*) FROM clientes WHERE codigo LIKE 'W%'");
}

TEST_F(StoreFile, WindowReadsAndSavesWhileTheWorkerWrites)
{
    ClienteDAO::create({.codigo = "1"});
    sqlite3 *window = GlobalDAO::sqlConnection();
    {
        Worker writing(Worker::Writing);
        // A read that had to wait would fail at once.
        sqlite3_busy_timeout(window, 0);
        // The window sees the last committed state while the worker's rows, partly on the disk
        // already, stay hidden.
        EXPECT_THAT(clients(), ElementsAre("1"));
        EXPECT_THAT(workersRows(), ElementsAre("0"));

        // A save waits for the worker's commit, and no longer: the worker commits once the save waits.
        struct Waiting
        {
            Worker *worker;
            int times = 0;
        } waiting{&writing};
        // SQLite calls this while the lock is held by another and tries again as long as it
        // returns other than 0. It takes a plain function, so the lambda captures nothing and gets
        // its state through the pointer.
        sqlite3_busy_handler(
            window,
            [](void *data, int) {
                auto *waiting = static_cast<Waiting *>(data);
                if (waiting->times++ == 0)
                    waiting->worker->go();
                std::this_thread::yield();
                return 1;
            },
            &waiting);
        ClienteDAO::create({.codigo = "2"});
        // Proves that the save did meet the lock; without this the test would also pass if the
        // worker had been finished early.
        EXPECT_GT(waiting.times, 0);
        // A connection has one busy handler, and setting a timeout replaces it. This must happen
        // before `waiting` goes out of scope, as SQLite still holds its address.
        sqlite3_busy_timeout(window, 0);
        writing.finish();
    }
    EXPECT_THAT(workersRows(), ElementsAre("2000"));
    EXPECT_EQ(clients().mid(0, 2), QStringList({"1", "2"}));

    // Nor does a save wait while the worker reads, as it does when it copies the store.
    Worker reading(Worker::Reading);
    // The timeout is still 0, so a save that met a lock would fail here instead of waiting.
    ClienteDAO::create({.codigo = "3"});
    reading.finish();
    EXPECT_THAT(query("SELECT count(*) FROM clientes WHERE codigo IN ('1', '2', '3')"), ElementsAre("3"));
}

// A statement left stepped would keep its read of the store: its connection would see the old rows for ever,
// and the log could not be copied past them.
TEST_F(StoreFile, ReadCutShortLeavesNoStatementRunning)
{
    ClienteDAO::create({.codigo = "1"});
    ClienteDAO::create({.codigo = "2"});
    // Three reads end early: one by an exception at its first row, one by an error over an unknown
    // column, and one, `toText`, by taking the first of two rows.
    EXPECT_THROW(
        Sql("SELECT codigo FROM clientes").forEachRow([](const Row &) { throw StoreError("enough"); }),
        StoreError);
    EXPECT_THROW(Sql("SELECT codigo FROM clientes WHERE codigo / 0 > nothing").toTexts(), StoreError);
    EXPECT_EQ(Sql("SELECT codigo FROM clientes ORDER BY codigo").toText(), "1");

    sqlite3 *window = GlobalDAO::sqlConnection();
    // Goes through the statements that the connection still has prepared. They may be kept for
    // reuse, but none may be busy, meaning stepped and neither finished nor reset.
    for (sqlite3_stmt *kept = sqlite3_next_stmt(window, nullptr); kept;
         kept = sqlite3_next_stmt(window, kept))
        EXPECT_FALSE(sqlite3_stmt_busy(kept)) << sqlite3_sql(kept);
    // Not 0 when no transaction is open.
    EXPECT_TRUE(sqlite3_get_autocommit(window));
    {
        // The block ends the worker, so its commit is done before the rows are counted.
        Worker writing(Worker::Writing);
    }
    EXPECT_THAT(workersRows(), ElementsAre("2000"));
}

TEST_F(StoreFile, DeletedStoreIsLeftByTheConnectionOfEveryThread)
{
    ClienteDAO::create({.codigo = "1"});
    std::promise<void> opened;
    // Leaves its connection open on purpose. After the deletion that connection still refers to
    // the old file, and work given to the same thread must not write there.
    platform::beside([&opened] {
        GlobalDAO::sqlConnection();
        opened.set_value();
    });
    opened.get_future().wait();

    GlobalDAO::deleteDatabase();
    bool written = false;
    platform::beside(
        [] {
            const auto closeAgain = qScopeGuard(GlobalDAO::close);
            ClienteDAO::create({.codigo = "2"});
        },
        [&](std::exception_ptr failure) {
            EXPECT_FALSE(failure);
            written = true;
        });
    ASSERT_TRUE(waitUntil([&] { return written; }));

    // The client written by the other thread is visible here, so both threads have moved to the
    // same new file.
    EXPECT_THAT(clients(), ElementsAre("2"));
}

TEST_F(StoreFile, TransactionsNestAndUndoWhatWasNotCommitted)
{
    // Without a commit, the end of the inner transaction undoes its own work and leaves the outer
    // one going.
    const auto createWithin = [](const QString &codigo, bool commit) {
        Transaction inner;
        ClienteDAO::create({.codigo = codigo});
        if (commit)
            inner.commit();
    };
    {
        // Never committed, so client 1 is lost although the inner transaction was committed.
        const Transaction abandoned;
        createWithin("1", true);
    }
    Transaction outer;
    createWithin("2", false);
    createWithin("3", true);
    outer.commit();

    // Reading through a new connection shows what reached the file.
    restartProcess();
    EXPECT_THAT(clients(), ElementsAre("3"));
}

// Lists of texts and records are read from each column's stored form; each must come out as that value read
// alone does.
TEST_F(StoreFile, ListsOfTextsAndOfRecordsReadAndBindEveryFormAsASingleValueDoes)
{
    // A column without a type leaves values in the form they were given, so numbers, texts, bytes
    // and nulls can stand in one column. The table belongs to the connection and goes when that is
    // closed.
    query("CREATE TEMP TABLE mixed (v)");
    // Texts in ASCII and not, with what is not ASCII first or after a run of it, and with a zero byte inside.
    query(
        "INSERT INTO mixed VALUES ('Ação 1'), (NULL), (7), (2.5), ('null'), (''), (x'4142'), (NULL),"
        " ('VES 03-101'), ('Camisola de algodão'), ('😀 feliz'), ('a' || char(0) || 'b'), ('12.75'), (-3.5)");
    QStringList single;
    QVariantList values;
    // Row ids follow the order of insertion from 1 to 14, so each value can be read alone and then
    // compared with the lists by position.
    for (int row = 1; row <= Sql("SELECT count(*) FROM mixed").toInt(); ++row) {
        values << Sql("SELECT v FROM mixed WHERE rowid = ?", row).value();
        single << text(values.last());
    }
    const QStringList texts = Sql("SELECT v FROM mixed ORDER BY rowid").toTexts();
    EXPECT_EQ(texts, single);
    // An unset text would be bound as a null.
    EXPECT_TRUE(std::ranges::none_of(texts, &QString::isNull));
    QVariantList read;
    QStringList readTexts;
    QList<double> reals;
    QList<int> wholes;
    Sql("SELECT v FROM mixed ORDER BY rowid").forEachRow([&](const Row &row) {
        read << row.value(0);
        readTexts << row.text(0);
        reals << row.real(0);
        wholes << row.whole(0);
    });
    EXPECT_EQ(read, values);
    // A record's fields are filled from each column's own form, as from that value.
    EXPECT_EQ(readTexts, single);
    QList<double> singleReals;
    QList<int> singleWholes;
    for (const QVariant &value : values) {
        singleReals << value.toDouble();
        singleWholes << whole(value);
    }
    EXPECT_EQ(reals, singleReals);
    EXPECT_EQ(wholes, singleWholes);
    const auto types = [](const QVariantList &list) {
        QList<int> found;
        for (const QVariant &value : list)
            found << value.typeId();
        return found;
    };
    // Compared separately because variants of different number types can be equal, such as 7 and
    // 7.0.
    EXPECT_EQ(types(read), types(values));

    for (const QVariant &bound : {QVariant(7), QVariant(2.5), QVariant(qlonglong(7)), QVariant(true),
                                  QVariant(QString("Ação 1")), QVariant(QString()), QVariant()}) {
        // IS lets a bound null match the null rows, which = would not.
        const Sql matching = Sql::withValues("SELECT count(*) FROM mixed WHERE v IS ?", {bound});
        EXPECT_EQ(matching.toTexts(), QStringList{matching.toText()}) << bound.toString().toStdString();
    }
    // Bytes are bound as bytes, not as their text.
    EXPECT_EQ(Sql("SELECT count(*) FROM mixed WHERE v IS ?", QByteArray("AB")).toInt(), 1);

    EXPECT_THROW(Sql("SELECT nothing FROM mixed").toTexts(), StoreError);
    // Statements kept for reuse belong to the closed connection, so the next query has to prepare
    // anew on a new one.
    GlobalDAO::close();
    EXPECT_THAT(Sql("SELECT 'again'").toTexts(), ElementsAre("again"));
}

// SQLite prepares the first statement of a text and would leave the rest unrun.
TEST_F(StoreFile, TextOfMoreOrLessThanOneStatementIsRefusedAndRunsNothing)
{
    ClienteDAO::create({.codigo = "1"});
    // Refused are a second statement, an empty one after a stray semicolon, and a text with only a
    // comment.
    for (const QString &text : {QString("UPDATE clientes SET nome = 'x'; DELETE FROM clientes"),
                                QString("UPDATE clientes SET nome = 'x';;"), QString(" -- nothing")})
        EXPECT_THROW(Sql(text).run(), SchemaMismatch) << text.toStdString();
    // The empty name shows that the first statement, valid in itself, was not run either. One
    // closing semicolon followed by spaces is accepted, as the last line shows.
    EXPECT_THAT(query("SELECT codigo, nome FROM clientes"), ElementsAre("1|"));
    EXPECT_THAT(Sql("SELECT 'one';  ").toTexts(), ElementsAre("one"));
}

} // namespace
