#pragma once

#include "backoffice/Book.h"

/// The steps that write a book, in their order: each reads what the earlier ones wrote.
namespace backoffice {

/// Clients, their addresses and the look-up tables that they refer to.
void writeClients(Book &book, const BookSize &size);

/// Articles with their designs, families, catalogues, colours, sizes and VAT rates.
void writeArticles(Book &book, const BookSize &size);

/// Documents with their lines, open items and waiting orders.
void writeSales(Book &book, const BookSize &size);

/// Appointments around today, and their subjects.
void writeAgenda(Book &book, const BookSize &size);

} // namespace backoffice
