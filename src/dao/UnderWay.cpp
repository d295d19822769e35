#include "dao/UnderWay.h"

#include <set>

namespace dao {
namespace {

/// A record may be on its way twice: from a procedure that was left, and from the one after it.
std::multiset<std::pair<Uploading, QString>> underWay;

} // namespace

Sending sending(Uploading kind, const QString &key)
{
    const auto marked = underWay.insert({kind, key});
    return {nullptr, [marked](const void *) { underWay.erase(marked); }};
}

bool isBeingSent(Uploading kind, const QString &key)
{
    return underWay.contains({kind, key});
}

} // namespace dao
