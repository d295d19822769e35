#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>

#include <algorithm>
#include <functional>
#include <vector>

namespace components {

/// The part of `RecordList` that does not depend on the record's type.
class RecordListBase : public QAbstractListModel
{
public:
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// Has the rows in view read their roles again.
    void refresh();

protected:
    /// A role that exists already is redefined.
    void defineRole(const QByteArray &name, std::function<QVariant(int row)> read);

private:
    QByteArrayList m_names;
    QList<std::function<QVariant(int)>> m_readers;
};

/// A list of records as a model. A gadget's properties are roles of the same names, and `addRole` adds more.
template <typename T>
class RecordList : public RecordListBase
{
public:
    explicit RecordList(QList<T> records = {}) : m_records(std::move(records))
    {
        if constexpr (requires { T::staticMetaObject; }) {
            for (int i = 0; i < T::staticMetaObject.propertyCount(); ++i) {
                const QMetaProperty property = T::staticMetaObject.property(i);
                addRole(property.name(),
                        [property](const T &record) { return property.readOnGadget(&record); });
            }
        }
    }

    /// A role worked out from the record, and only for rows in view. It may read the store; if that fails,
    /// the role is its type's empty value.
    template <typename Read>
    void addRole(const QByteArray &name, Read read)
    {
        defineRole(name, [this, read](int row) {
            using Value = std::remove_cvref_t<std::invoke_result_t<Read, const T &>>;
            try {
                return QVariant::fromValue(Value(std::invoke(read, at(row))));
            } catch (const std::exception &) {
                return QVariant::fromValue(Value());
            }
        });
    }

    int rowCount(const QModelIndex & = {}) const override { return int(m_records.size()); }
    /// Of a list read in batches, only the records read so far.
    const QList<T> &records() const { return m_records; }
    const T &at(int row) const
    {
        if (m_readBatch && !m_read[row / batchSize]) {
            const qsizetype first = row - row % batchSize;
            const qsizetype count = qMin(batchSize, m_records.size() - first);
            QList<T> batch = m_readBatch(first, count);
            m_read[row / batchSize] = true;
            std::move(batch.begin(), batch.begin() + qMin(count, batch.size()), m_records.begin() + first);
        }
        return m_records.at(row);
    }
    bool isEmpty() const { return m_records.isEmpty(); }
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }

    /// The first row whose `key`, a member or a function of the record, has that value; -1 when none has.
    template <typename Value, typename Key>
    int rowOf(const Value &value, Key key) const
    {
        const auto found = std::ranges::find(m_records, value, key);
        return found != m_records.end() ? int(found - m_records.begin()) : -1;
    }

    /// Another list: the view starts again from the top.
    void assign(QList<T> records)
    {
        beginResetModel();
        m_readBatch = {};
        m_records = std::move(records);
        endResetModel();
    }

    /// Another list of `count` records, which are read a batch at a time when the view first shows one of
    /// them: a long list opens without reading the rows that nobody scrolls to. `read(first, count)` gives
    /// the records from `first` on.
    void assignInBatches(qsizetype count, std::function<QList<T>(qsizetype first, qsizetype count)> read)
    {
        beginResetModel();
        readInBatches(count, std::move(read));
        endResetModel();
    }

    /// The same list with other values: while the number of rows stays, so does the view's position.
    void update(QList<T> records)
    {
        if (records.size() != m_records.size())
            return assign(std::move(records));
        m_readBatch = {};
        m_records = std::move(records);
        refresh();
    }

    /// `update` for a list read in batches, as `assignInBatches` reads one.
    void updateInBatches(qsizetype count, std::function<QList<T>(qsizetype first, qsizetype count)> read)
    {
        if (count != m_records.size())
            return assignInBatches(count, std::move(read));
        readInBatches(count, std::move(read));
        refresh();
    }

private:
    static constexpr qsizetype batchSize = 50;

    void readInBatches(qsizetype count, std::function<QList<T>(qsizetype, qsizetype)> read)
    {
        m_records = QList<T>(count);
        m_read.assign((count + batchSize - 1) / batchSize, false);
        m_readBatch = std::move(read);
    }

    mutable QList<T> m_records;
    mutable std::vector<bool> m_read;
    std::function<QList<T>(qsizetype, qsizetype)> m_readBatch;
};

} // namespace components
