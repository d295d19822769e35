#include "dao/schema/Schema.h"

#include "dao/StoreError.h"
#include "dao/Transaction.h"
#include "dao/schema/Tables.h"
#include "platform/Device.h"

#include <QRegularExpression>
#include <QSet>

namespace dao {
namespace {

/// The version that a new file carries, and the one that a file without any is taken for.
const QString createdVersion = "1.4.9";
const QString unversioned = "1.1.3";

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
void attemptAll(const QList<Step> &steps)
{
    try {
        Transaction transaction;
        std::ranges::for_each(steps, attempt<SchemaMismatch>);
        transaction.commit();
    } catch (const StoreError &) {
        // The file stays as it was and is tried again at its next opening.
    }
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
    switch (due()) {
    case Due::Recovery:
        return attemptAll({recovery()});
    case Due::Upgrade:
        return attemptAll(upgradeSteps());
    case Due::Nothing:
        return;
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

/// Tables and columns, in lower case as "table" and "table.column", that the steps due add where they are
/// missing. The recovery is followed by the upgrade at the next opening.
QSet<QString> addedBy(Due due)
{
    QList<Step> steps;
    if (due == Due::Recovery)
        steps << recovery();
    if (due != Due::Nothing)
        steps << upgradeSteps();
    static const QRegularExpression creation("^CREATE TABLE IF NOT EXISTS (\\w+)");
    static const QRegularExpression addition("^ALTER TABLE (\\w+) ADD COLUMN (\\w+)");
    QSet<QString> added;
    for (const Step &step : steps) {
        for (const Sql &statement : step) {
            if (const auto match = creation.match(statement.statement()); match.hasMatch())
                added << match.captured(1).toLower();
            if (const auto match = addition.match(statement.statement()); match.hasMatch())
                added << (match.captured(1) + '.' + match.captured(2)).toLower();
        }
    }
    return added;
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
    Sql("SELECT type, name FROM sqlite_master").forEachRow([](const QSqlQuery &row) {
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
        .forEachRow([&](const QSqlQuery &row) {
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

void checkColumns(const TableSchema &table, const QSet<QString> &added)
{
    QSet<QString> stored; // In lower case.
    Sql("SELECT name, \"notnull\", dflt_value, hidden FROM pragma_table_xinfo(?)", table.name())
        .forEachRow([&](const QSqlQuery &row) {
            const QString name = row.value(0).toString();
            // A default or a computed value would stand where the application leaves none, and NOT NULL
            // would refuse its rows.
            if (row.value(1).toInt() != 0 || !row.isNull(2) || row.value(3).toInt() != 0)
                refuse("the column " + table.name() + '.' + name + " has rules of its own");
            stored << name.toLower();
        });
    for (const ColumnSchema &column : table.columns()) {
        const QString name = (table.name() + '.' + column.name).toLower();
        if (!stored.contains(column.name.toLower()) && !added.contains(name))
            refuse("the column " + table.name() + '.' + column.name + " is missing");
    }
}

} // namespace

void checkReceived()
{
    checkObjects();
    const QSet<QString> added = addedBy(due());
    const QStringList stored = storedTables();
    for (const TableSchema *table : allTables()) {
        if (stored.contains(table->name(), Qt::CaseInsensitive)) {
            checkColumns(*table, added);
            checkIndexes(*table);
        } else if (!added.contains(table->name().toLower())) {
            refuse("the table " + table->name() + " is missing");
        }
    }
}

void prepareSchema()
{
    if (storedTables().isEmpty()) {
        createDatabase();
    } else {
        checkIsOurs();
        // The database travels as one file, so one that came with a write-ahead log gives it up.
        attempt({Sql("PRAGMA journal_mode = DELETE")});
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
        throw StoreError("the file is not a database of this application");
}

} // namespace dao
