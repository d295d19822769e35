#pragma once

#include <QDate>

namespace dao {

/// The days from one to another, both included. Without `from`, every day up to `to`.
struct Period
{
    QDate from;
    QDate to;
};

} // namespace dao
