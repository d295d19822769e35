#pragma once

#include "backoffice/wire/Http.h"

namespace backoffice {

/// The ways in which XML may carry a cell of base64.
enum class CellForm {
    OneLine,    ///< One piece of text.
    OneSection, ///< One section of character data.
    /// Lines of 76 characters, some in sections of character data of their own, some after a comment and some
    /// ending in a character reference.
    Pieces,
};

/// A SQLite file with free pages added at its end, a page at a time, so that it is larger and holds the same
/// database. Throws `BadRequest` for a file that is no database, or whose added pages would have to be
/// mapped as well, as they are in a file that vacuums itself.
class GrownDatabase
{
public:
    /// As large as it is, until it grows.
    explicit GrownDatabase(QByteArray file);
    void growTo(qint64 pages);

    qint64 pageSize() const { return m_pageSize; }
    qint64 pages() const { return m_pages; }
    qint64 ownPages() const { return m_file.size() / m_pageSize; }
    /// Of the grown file, counted from 1.
    QByteArray page(qint64 number) const;

private:
    QByteArray m_file; ///< With its header telling of the added pages.
    qint64 m_pageSize = 0;
    qint64 m_pages = 0;
    qint64 m_leavesInTrunk = 0;
    quint32 m_ownTrunk = 0; ///< The first page of the free list that the file had, if any.
};

/// The answer `head`, then the base64 of `file` grown as far as `size` allows in `form`, then `tail`: the
/// file takes as many pages as it can without the answer going beyond `size` bytes. It is made as it goes
/// out, and never lies in memory whole.
HttpResponse::Stream grownAnswer(const QByteArray &head, const QByteArray &file, const QByteArray &tail,
                                 qint64 size, CellForm form);

} // namespace backoffice
