/*
 * Serves long tables a page at a time and fills books of a given size. A LongTable holds only
 * columns, a size and a function, and page calls that function for each row it returns.
 */
#include "backoffice/Book.h"

#include "backoffice/Rows.h"
#include "backoffice/book/Chapters.h"

namespace backoffice {

// The lambda keeps its own copy of the table, so the argument may go out of scope.
LongTable::LongTable(const formats::Table &table)
    : LongTable(table.columns(), table.size(), [table](qsizetype row) { return cellsOf(table, table[row]); })
{
}

LongTable::LongTable(QStringList columns, qsizetype size, std::function<QVariantList(qsizetype)> cellsOfRow)
    : m_columns(std::move(columns)), m_size(size), m_cellsOfRow(std::move(cellsOfRow))
{
}

formats::Table LongTable::page(qsizetype first, qsizetype count) const
{
    formats::Table page(m_columns);
    // With 1200 rows, a first of 1000 gives rows 1000 to 1199; a first of 1200 gives the columns
    // alone.
    for (qsizetype row = first; row < std::min(first + count, m_size); ++row)
        append(page, m_cellsOfRow(row));
    return page;
}

Book makeBook(const BookSize &size)
{
    Book book;
    writeClients(book, size);
    writeArticles(book, size);
    writeSales(book, size);
    writeAgenda(book, size);
    return book;
}

Book demonstrationBook()
{
    return makeBook(
        {.clients = 32, .articles = 44, .documents = 720, .openItems = 48, .appointments = 12, .orders = 3});
}

Book largeBook()
{
    return makeBook({.clients = 5'000,
                     .articles = 20'000,
                     .documents = 100'000,
                     .openItems = 10'000,
                     .appointments = 400,
                     .orders = 2'000});
}

} // namespace backoffice
