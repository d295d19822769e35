#pragma once

#include "dao/records/Encomenda.h"
#include "dao/records/EncomendaLinha.h"

namespace orders {

/// An order as the back office takes it: the header and the lines, each an XML document.
struct OrderXml
{
    QString encomenda;
    QString linhas;
};

/// The client's elements are empty when the order's client is not stored.
OrderXml uploadXml(const dao::Encomenda &encomenda, const QList<dao::EncomendaLinha> &linhas);

/// The same less `repeticao`, `morNum` and `volume`. Without lines it still has their root element.
OrderXml emailXml(const dao::Encomenda &encomenda, const QList<dao::EncomendaLinha> &linhas);

} // namespace orders
