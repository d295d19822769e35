#include "orders/Sending.h"

#include <set>

namespace orders {
namespace {

/// An order may be on its way twice: from a procedure that was left, and from the one after it.
std::multiset<int> underWay;

} // namespace

Sending sending(int nEncomenda)
{
    underWay.insert(nEncomenda);
    return {nullptr, [nEncomenda](const void *) { underWay.erase(underWay.find(nEncomenda)); }};
}

bool isBeingSent(int nEncomenda)
{
    return underWay.contains(nEncomenda);
}

} // namespace orders
