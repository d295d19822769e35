#pragma once

#include "dao/sql/TableSchema.h"

#include <optional>

namespace dao {

/// The member of a record that a column fills, or none.
template <typename Record>
struct Field
{
    Field() = default;
    template <typename Value, typename Owner>
    Field(Value Owner::*member)
        : get([member](const Record &record) {
              if constexpr (std::is_same_v<Value, QString>)
                  return (record.*member).isNull() ? QVariant() : record.*member;
              else
                  return stored(record.*member);
          }),
          set([member](Record &record, QVariant &&value, int traits) {
              assign(record.*member, Given{std::move(value)}, traits);
          }),
          read([member](Record &record, const Row &row, int index, int traits) {
              assign(record.*member, InRow{row, index}, traits);
          })
    {
    }

    std::function<QVariant(const Record &)> get; ///< Invalid for an unset text.
    std::function<void(Record &, QVariant &&, int traits)> set;
    /// The same from a column of a row that is being read, without making it a `QVariant` first.
    std::function<void(Record &, const Row &, int index, int traits)> read;

private:
    struct Given
    {
        QVariant value;
        QString text() { return dao::text(std::move(value)); }
        double real() const { return value.toDouble(); }
        int whole() const { return dao::whole(value); }
    };

    struct InRow
    {
        const Row &row;
        int index;
        QString text() const { return row.text(index); }
        double real() const { return row.real(index); }
        int whole() const { return row.whole(index); }
    };

    template <typename Value, typename Cell>
    static void assign(Value &field, Cell &&cell, [[maybe_unused]] int traits)
    {
        if constexpr (std::is_same_v<Value, QString>) {
            field = cell.text();
            if (field == u"null" && !(traits & (Key | Verbatim)))
                field.truncate(0);
        } else if constexpr (std::is_same_v<Value, double>) {
            field = cell.real();
        } else {
            field = Value(cell.whole());
        }
    }
};

/// A table whose rows are read into records, and saved from them.
template <typename Record>
class Table : public TableSchema
{
public:
    struct Column
    {
        const char *name;
        const char *type;
        Field<Record> field;
        Source source;
        int traits = 0;
    };

    /// A field that a query fills from an expression.
    struct Computed
    {
        QString expression;
        Field<Record> field;
        int traits = 0;
    };

    Table(QString name, std::initializer_list<Column> columns, TableOptions options = {})
        : TableSchema(std::move(name), schemaOf(columns), std::move(options))
    {
        for (const Column &column : columns) {
            if (column.field.set)
                m_mapped.push_back(column);
        }
    }

    /// `tail` is what follows the table's name: joins, conditions and the order.
    QList<Record> select(const Sql &tail, const std::vector<Computed> &computed = {}) const
    {
        return select(m_mapped, tail, computed);
    }

    /// Only the columns of those names; the record's other fields keep their initial values.
    QList<Record> select(const QStringList &names, const Sql &tail,
                         const std::vector<Computed> &computed) const
    {
        std::vector<Column> columns;
        std::ranges::copy_if(m_mapped, std::back_inserter(columns),
                             [&](const Column &column) { return names.contains(column.name); });
        return select(columns, tail, computed);
    }

    std::optional<Record> first(const Sql &tail) const
    {
        const QList<Record> records = select(tail + Sql("LIMIT 1"));
        return records.isEmpty() ? std::nullopt : std::optional(records.first());
    }

    std::optional<Record> find(const QVariant &key) const { return first(whereKey(key)); }

    /// The rows that wait for their upload, in the order they were stored in.
    QList<Record> selectUnsent() const { return select(Sql("WHERE " + unsent() + " ORDER BY rowid")); }

    /// An unset text is stored as null.
    void insert(const Record &record) const
    {
        QVariantList values;
        for (const Column &column : m_mapped)
            values << (column.traits & Searched ? neverNull(column, record) : column.field.get(record));
        Sql::withValues("INSERT " + into(namesOf(m_mapped)), values).run();
    }

    /// An unset text is stored as the empty one.
    void update(const Record &record) const
    {
        QStringList assignments;
        QVariantList values;
        for (const Column &column : m_mapped) {
            const bool kept = column.traits & KeptWhenUnset && !column.field.get(record).isValid();
            if (!kept && !(column.traits & (Key | Fixed))) {
                assignments << QString(column.name) + " = ?";
                values << neverNull(column, record);
            }
        }
        (Sql::withValues("UPDATE " + name() + " SET " + assignments.join(", "), values)
         + whereKey(keyOf(record)))
            .run();
    }

    /// The record with each unset text that a column stores made empty.
    Record withEmptyTexts(Record record) const
    {
        for (const Column &column : m_mapped) {
            if (!column.field.get(record).isValid())
                column.field.set(record, QStringLiteral(""), Verbatim);
        }
        return record;
    }

    /// Updates the row with the record's key, or inserts one.
    void save(const Record &record) const { contains(keyOf(record)) ? update(record) : insert(record); }

    /// A bulk insert. An unset text is stored as the empty one.
    void insertAll(const QList<Record> &records) const
    {
        std::vector<Column> written = m_mapped;
        std::erase_if(written, [](const Column &column) { return column.traits & Generated; });

        QList<QVariantList> rows;
        rows.reserve(records.size());
        for (const Record &record : records) {
            QVariantList &values = rows.emplace_back();
            values.reserve(qsizetype(written.size()));
            for (const Column &column : written)
                values << neverNull(column, record);
        }
        insertRows(namesOf(written), std::move(rows));
    }

private:
    QList<Record> select(const std::vector<Column> &columns, const Sql &tail,
                         const std::vector<Computed> &computed) const
    {
        QStringList expressions;
        for (const Column &column : columns)
            expressions << name() + '.' + column.name;
        for (const Computed &extra : computed)
            expressions << extra.expression;

        QList<Record> records;
        (Sql("SELECT " + expressions.join(", ") + " FROM " + name()) + tail).forEachRow([&](const Row &row) {
            Record &record = records.emplace_back();
            int index = 0;
            for (const Column &column : columns)
                column.field.read(record, row, index++, column.traits);
            for (const Computed &extra : computed)
                extra.field.read(record, row, index++, extra.traits);
        });
        return records;
    }

    static QList<ColumnSchema> schemaOf(std::initializer_list<Column> columns)
    {
        QList<ColumnSchema> schema;
        for (const Column &column : columns)
            schema.append({column.name, column.type, column.source, column.traits});
        return schema;
    }

    static QStringList namesOf(const std::vector<Column> &columns)
    {
        QStringList names;
        for (const Column &column : columns)
            names << column.name;
        return names;
    }

    static QVariant neverNull(const Column &column, const Record &record)
    {
        const QVariant value = column.field.get(record);
        return value.isValid() ? value : stored(QString());
    }

    QVariant keyOf(const Record &record) const
    {
        const auto isKey = [](const Column &column) { return column.traits & Key; };
        return neverNull(*std::ranges::find_if(m_mapped, isKey), record);
    }

    std::vector<Column> m_mapped; ///< The columns that have a field.
};

} // namespace dao
