#include "dao/UnderWay.h"

#include <QCoreApplication>

#include <map>

#include <set>

namespace dao {
namespace {

/// A record may be on its way twice: from a procedure that was left, and from the one after it.
std::multiset<std::pair<Uploading, QString>> underWay;
std::multimap<Uploading, std::function<void()>> waiting;

bool isAnyUnderWay(Uploading kind)
{
    const auto first = underWay.lower_bound({kind, QString()});
    return first != underWay.end() && first->first == kind;
}

} // namespace

Sending sending(Uploading kind, const QString &key)
{
    const auto marked = underWay.insert({kind, key});
    return {nullptr, [marked, kind](const void *) {
                underWay.erase(marked);
                if (isAnyUnderWay(kind))
                    return;
                const auto [first, last] = waiting.equal_range(kind);
                for (auto each = first; each != last; ++each)
                    QMetaObject::invokeMethod(QCoreApplication::instance(), each->second,
                                              Qt::QueuedConnection);
                waiting.erase(first, last);
            }};
}

bool isBeingSent(Uploading kind, const QString &key)
{
    return underWay.contains({kind, key});
}

void whenNoneUnderWay(Uploading kind, std::function<void()> then)
{
    if (isAnyUnderWay(kind))
        waiting.insert({kind, std::move(then)});
    else
        then();
}

} // namespace dao
