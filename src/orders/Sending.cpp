/*
 * Marks and checks an order's upload under one shared key, its number as text.
 */
#include "orders/Sending.h"

namespace orders {

Sending sending(int nEncomenda)
{
    return dao::sending(dao::Uploading::Encomenda, QString::number(nEncomenda));
}

bool isBeingSent(int nEncomenda)
{
    return dao::isBeingSent(dao::Uploading::Encomenda, QString::number(nEncomenda));
}

} // namespace orders
