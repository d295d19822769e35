#include "dao/schema/Schema.h"

#include "dao/StoreError.h"
#include "dao/Transaction.h"
#include "dao/schema/Tables.h"
#include "dao/sql/TemporaryKeys.h"
#include "platform/Device.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

namespace dao {
namespace {

/// The version that a new file carries, and the one that a file without any is taken for.
const QString createdVersion = "1.4.9";
const QString unversioned = "1.1.3";

/// The name by which the file that is copied from is attached.
constexpr auto receivedSchema = "received";

/// Statements of which each needs the one before it.
using Step = QList<Sql>;

QList<const TableSchema *> allTables()
{
    using namespace tables;
    return {&clientes,  &paises,     &condPag,         &condEntrega,      &cores,      &tamanhos,
            &artigos,   &encomendas, &encomendaLinhas, &familias,         &taxasIVA,   &contasCorrentes,
            &marcacoes, &assuntos,   &zonas,           &produtosVendidos, &documentos, &documentosLinha,
            &empresa,   &moradas,    &tipos,           &visitas,          &catalogos,  &centros};
}

QStringList storedTables()
{
    return Sql("SELECT name FROM sqlite_master WHERE type = 'table'").toTexts();
}

Sql insertVersion(const QString &version)
{
    return Sql("INSERT INTO Empresa (codigo, versao) VALUES ('1', ?)", version);
}

Sql add(const QString &table, const QString &column, const QString &type)
{
    return Sql(QString("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, type));
}

/// `fill` is an expression: a constant, or the column that the new one succeeds.
Step addFilled(const QString &table, const QString &column, const QString &type, const QString &fill)
{
    return {add(table, column, type), Sql(QString("UPDATE %1 SET %2 = %3").arg(table, column, fill))};
}

QList<Step> upgradeSteps()
{
    return {
        {add("Clientes", "credito1", "REAL")},
        {add("Clientes", "credito2", "REAL")},
        {add("Artigos", "novo", "bit")},
        {add("DocumentosLinha", "unidade", "Varchar(10)")},
        {add("Tamanhos", "ordem", "int")},
        {Sql("UPDATE Tamanhos SET ordem = 0 WHERE ordem IS NULL")},
        {add("Documentos", "tipo", "Varchar(10)")},
        {add("EncomendaLinhas", "descricao", "Varchar(100)")},
        {add("Encomendas", "repeticao", "bit")},
        {tables::moradas.createTable()},
        {tables::tipos.createTable()},
        {add("Clientes", "tipo", "int")},
        {add("Encomendas", "morNum", "int")},
        {add("Artigos", "preco6", "Real")},
        {add("Artigos", "preco7", "Real")},
        {add("Artigos", "preco8", "Real")},
        {add("Artigos", "preco9", "Real")},
        {add("Artigos", "preco10", "Real")},
        {add("Clientes", "regiva", "int")},
        {add("Encomendas", "status", "int")},
        {add("Clientes", "situacao", "int")},
        addFilled("Clientes", "nomeComercial", "VARCHAR(50)", "''"),
        addFilled("Encomendas", "dataInicioEntrega", "varchar(10)", "''"),
        addFilled("Artigos", "relacionados", "varchar(50)", "''"),
        addFilled("Artigos", "novidade", "bit", "0"),
        addFilled("Artigos", "promocao", "bit", "0"),
        addFilled("Artigos", "situacao", "int", "0"),
        {tables::visitas.createTable()},
        addFilled("Encomendas", "idVisita", "int", "0"),
        {tables::catalogos.createTable()},
        addFilled("Artigos", "catalogo", "int", "0"),
        addFilled("Cores", "hexadecimal", "varchar(10)", "'#000000'"),
        addFilled("EncomendaLinhas", "volume", "int", "0"),
        {add("DocumentosLinha", "cor", "VARCHAR(20)"), add("DocumentosLinha", "tamanho", "VARCHAR(20)")},
        addFilled("CondPag", "desco", "real", "desconto"),
        addFilled("Documentos", "codCliente", "VARCHAR(20)", "cliente"),
        addFilled("ContasCorrentes", "codCliente", "VARCHAR(20)", "cliente"),
        addFilled("ProdutosVendidos", "codCliente", "VARCHAR(20)", "cliente"),
        {tables::centros.createTable()},
        {add("Clientes", "centro", "VARCHAR(8)")},
        addFilled("EncomendaLinhas", "quant", "real", "quantidade"),
        addFilled("Encomendas", "quant", "real", "quantidade"),
        {add("Clientes", "tipoDesc", "VARCHAR(30)")},
        {Sql("UPDATE Empresa SET versao = ?", platform::getAppVersion())},
    };
}

/// Gives a file from before there were versions one, so that its next opening upgrades it.
Step recovery()
{
    return {tables::empresa.createTable(), insertVersion(unversioned),
            add("EncomendaLinhas", "precoArtigo", "REAL"), add("EncomendaLinhas", "precoAlterado", "REAL")};
}

/// Runs the statements until one fails with that error.
template <typename Tolerated = StoreError>
void attempt(const Step &step)
{
    try {
        for (const Sql &statement : step)
            statement.run();
    } catch (const Tolerated &) {
    }
}

void createDatabase()
{
    Transaction transaction;
    for (const TableSchema *table : allTables())
        table->createTable().run();
    insertVersion(createdVersion).run();
    transaction.commit();
}

/// Versions did not record which steps they needed, so each is tried, and fails where it does not apply. In
/// one transaction, so that neither a kill nor a full disk can part a new column from its fill.
void runAll(const QList<Step> &steps)
{
    Transaction transaction;
    std::ranges::for_each(steps, attempt<SchemaMismatch>);
    transaction.commit();
}

enum class Due { Nothing, Recovery, Upgrade };

/// What the file's version calls for at its opening.
Due due()
{
    QVariant version;
    try {
        version = Sql("SELECT versao FROM Empresa LIMIT 1").value();
    } catch (const SchemaMismatch &) {
        // No table Empresa, or one without its column: a file from before there were versions.
        return Due::Recovery;
    }
    // Versions compare as text.
    return version.isValid() && platform::getAppVersion() > version.toString() ? Due::Upgrade : Due::Nothing;
}

void VerificaActualizacoes()
{
    try {
        switch (due()) {
        case Due::Recovery:
            return runAll({recovery()});
        case Due::Upgrade:
            return runAll(upgradeSteps());
        case Due::Nothing:
            return;
        }
    } catch (const StoreError &) {
        // The file stays as it was and is tried again at its next opening.
    }
}

/// What a received file's version calls for, the recovery and the upgrade that follows it at once.
void upgradeReceived()
{
    try {
        if (due() == Due::Recovery)
            runAll({recovery()});
        if (due() == Due::Upgrade)
            runAll(upgradeSteps());
    } catch (const StoreError &error) {
        if (error.cause() != StoreError::Cause::Other)
            throw;
        throw ForeignFile("the received file cannot be upgraded: " + error.message());
    }
}

/// An old file may lack the columns of an index until it is upgraded.
void createIndexes()
{
    for (const TableSchema *table : allTables()) {
        for (const Sql &index : table->createIndexes())
            attempt({index});
    }
}

/// SQLite's own tables, which it makes for an AUTOINCREMENT key and for ANALYZE.
bool isInternal(const QString &table)
{
    static const QRegularExpression internal("^sqlite_(sequence|stat[1-4])$",
                                             QRegularExpression::CaseInsensitiveOption);
    return internal.match(table).hasMatch();
}

[[noreturn]] void refuse(const QString &why)
{
    throw ForeignFile("the received file is not a database of this application: " + why);
}

void checkObjects()
{
    Sql("SELECT type, name FROM sqlite_master").forEachRow([](const Row &row) {
        const QString type = row.value(0).toString();
        const QString name = row.value(1).toString();
        const bool named = std::ranges::any_of(allTables(), [&](const TableSchema *table) {
            return table->name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (type == "table" && !named && !isInternal(name))
            refuse("it holds the table " + name);
        if (type != "table" && type != "index")
            refuse("it holds the " + type + ' ' + name);
    });
}

void checkIndexes(const TableSchema &table)
{
    const QList<IndexSchema> indexes = table.indexes();
    Sql("SELECT name, origin, \"unique\", partial FROM pragma_index_list(?)", table.name())
        .forEachRow([&](const Row &row) {
            const QString name = row.value(0).toString();
            if (row.value(1).toString() == "pk")
                return;
            const auto ours = std::ranges::find_if(indexes, [&](const IndexSchema &index) {
                return index.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (ours == indexes.end() || row.value(1).toString() != "c" || row.value(2).toInt() != 0
                || row.value(3).toBool() == ours->condition.isEmpty())
                refuse("it holds the index " + name);
            const QStringList columns = Sql("SELECT name FROM pragma_index_info(?)", name).toTexts();
            // An index of some rows is only ever made here, so its condition must read as this one's.
            const bool sameCondition =
                ours->condition.isEmpty()
                || Sql("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?", name).toText()
                       == "CREATE INDEX " + ours->definition(table.name());
            if (QString(columns.join(',')).compare(ours->columns.join(','), Qt::CaseInsensitive) != 0
                || !sameCondition)
                refuse("its index " + name + " is not the one of this application");
        });
}

void checkColumns(const TableSchema &table)
{
    QSet<QString> stored; // In lower case.
    Sql("SELECT name, \"notnull\", dflt_value, hidden FROM pragma_table_xinfo(?)", table.name())
        .forEachRow([&](const Row &row) {
            const QString name = row.value(0).toString();
            // A default or a computed value would stand where the application leaves none, and NOT NULL
            // would refuse its rows.
            if (row.value(1).toInt() != 0 || !row.isNull(2) || row.value(3).toInt() != 0)
                refuse("the column " + table.name() + '.' + name + " has rules of its own");
            stored << name.toLower();
        });
    for (const ColumnSchema &column : table.columns()) {
        if (!stored.contains(column.name.toLower()))
            refuse("the column " + table.name() + '.' + column.name + " is missing");
    }
}

/// A value of a column as the application stores it: of the type that the declared one gives, or null where
/// it may be, and a whole number within what a record holds. SQLite took the declared type's conversion
/// already as the row was copied: what is left of another type did not convert.
QString fits(const QString &column, const QString &declared, int traits)
{
    const QString type = declared.toUpper();
    const auto whole = [&](qint64 largest) {
        return QString("typeof(%1) = 'integer' AND %1 BETWEEN %2 AND %3")
            .arg(column)
            .arg(-largest)
            .arg(largest);
    };
    QString condition;
    if (type.contains("INT"))
        condition = whole(traits & (Key | Counted) ? maxKey : std::numeric_limits<int>::max());
    else if (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT"))
        condition = QString("typeof(%1) = 'text'").arg(column);
    else if (type.contains("BLOB") || type.isEmpty())
        condition = QString("typeof(%1) = 'blob'").arg(column);
    else if (type.contains("REAL") || type.contains("FLOA") || type.contains("DOUB"))
        // Infinities are stored, but no amount is one.
        condition = QString("typeof(%1) = 'real' AND abs(%1) <= 1.7976931348623157e308").arg(column);
    else // The flags.
        condition = whole(std::numeric_limits<int>::max());
    return traits & Key ? condition : QString("(%1 IS NULL OR %2)").arg(column, condition);
}

/// Copies the rows of the received table into this file's, which is empty. Throws `ForeignFile` when a row
/// does not fit it.
void copyRows(const TableSchema &table)
{
    const QString from = QString(receivedSchema) + '.' + table.name();
    QSet<QString> received; // In lower case.
    for (const QString &name :
         Sql("SELECT name FROM pragma_table_info(?, ?)", table.name(), receivedSchema).toTexts())
        received << name.toLower();

    // The columns that this version has: the schema's, and those that the upgrade adds.
    QStringList columns;
    QStringList conditions;
    Sql("SELECT name, type FROM pragma_table_info(?, 'main')", table.name()).forEachRow([&](const Row &row) {
        const QString name = row.value(0).toString();
        if (!received.contains(name.toLower()))
            return;
        const auto ours = std::ranges::find_if(table.columns(), [&](const ColumnSchema &column) {
            return column.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        columns << name;
        conditions << fits(name, row.value(1).toString(), ours == table.columns().end() ? 0 : ours->traits);
    });

    try {
        // A null key would be given a number, or stored beside the row that has it.
        const QString key = std::ranges::find_if(table.columns(), [](const ColumnSchema &column) {
                                return column.traits & Key;
                            })->name;
        if (Sql(QString("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1").arg(from, key)).value().isValid())
            refuse("a row of " + table.name() + " has no key");
        Sql(QString("INSERT INTO main.%1 (%2) SELECT %2 FROM %3").arg(table.name(), columns.join(", "), from))
            .run();
    } catch (const ForeignFile &) {
        throw;
    } catch (const StoreError &error) {
        // Keys that are repeated, or that are not whole numbers; a full disk stays what it is.
        if (error.cause() != StoreError::Cause::Other)
            throw;
        refuse("the rows of " + table.name() + " do not fit it: " + error.message());
    }
    const QString misfit =
        QString("SELECT 1 FROM main.%1 WHERE NOT (%2) LIMIT 1").arg(table.name(), conditions.join(" AND "));
    if (Sql(misfit).value().isValid())
        refuse("a value of " + table.name() + " is not of its column's type");
}

/// What SQLite keeps of the keys that an AUTOINCREMENT column gave, so that none is given again.
void copySequences()
{
    const QString sequence = QString(receivedSchema) + ".sqlite_sequence";
    if (!Sql(QString("SELECT 1 FROM %1.sqlite_master WHERE name = 'sqlite_sequence'").arg(receivedSchema))
             .value()
             .isValid())
        return;
    for (const TableSchema *table : allTables()) {
        if (!std::ranges::any_of(table->columns(),
                                 [](const ColumnSchema &column) { return column.traits & Generated; }))
            continue;
        const QVariant given =
            Sql("SELECT seq FROM " + sequence + " WHERE name = ? COLLATE NOCASE", table->name()).value();
        if (!given.isValid() || given.isNull())
            continue;
        if (given.typeId() != QMetaType::LongLong || std::abs(given.toLongLong()) > maxKey)
            refuse("the keys given in " + table->name() + " are beyond their range");
        const QVariant largest =
            Sql("SELECT max(seq) FROM main.sqlite_sequence WHERE name = ?", table->name()).value();
        Sql("DELETE FROM main.sqlite_sequence WHERE name = ?", table->name()).run();
        Sql("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)", table->name(),
            std::max(given.toLongLong(), largest.toLongLong()))
            .run();
    }
}

} // namespace

void checkReceived()
{
    checkObjects();
    for (const TableSchema *table : allTables())
        checkIndexes(*table);
    upgradeReceived();
    const QStringList stored = storedTables();
    for (const TableSchema *table : allTables()) {
        if (!stored.contains(table->name(), Qt::CaseInsensitive))
            refuse("the table " + table->name() + " is missing");
        checkColumns(*table);
    }
}

void copyReceived(const QString &path)
{
    Sql(QString("ATTACH DATABASE ? AS %1").arg(receivedSchema), path).run();
    const auto detach = qScopeGuard([] {
        forgetPreparedStatements();
        try {
            Sql(QString("DETACH DATABASE %1").arg(receivedSchema)).run();
        } catch (const StoreError &) {
            // The file stays attached until the connection closes.
        }
    });
    Transaction transaction;
    for (const TableSchema *table : allTables()) {
        if (table == &tables::empresa)
            continue;
        Sql("DELETE FROM main." + table->name()).run();
        copyRows(*table);
    }
    // The keys that the store gave are those of the file that goes.
    if (Sql("SELECT 1 FROM main.sqlite_master WHERE name = 'sqlite_sequence'").value().isValid())
        Sql("DELETE FROM main.sqlite_sequence").run();
    copySequences();
    transaction.commit();
}

void prepareSchema()
{
    // A file that is not ours stays as it is, and one that is ours keeps a log from now on, as an empty one
    // does from its start.
    const auto useLog = [] { Sql("PRAGMA journal_mode = WAL").run(); };
    if (storedTables().isEmpty()) {
        useLog();
        createDatabase();
    } else {
        checkIsOurs();
        useLog();
        VerificaActualizacoes();
    }
    createIndexes();
}

void checkIsOurs()
{
    const QStringList stored = storedTables();
    const auto isStored = [&](const TableSchema *table) {
        return stored.contains(table->name(), Qt::CaseInsensitive);
    };
    if (std::ranges::none_of(allTables(), isStored))
        throw ForeignFile("the file is not a database of this application");
}

} // namespace dao
