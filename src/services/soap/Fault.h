#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace soap {

/// Why a call failed: in the service's own words, or in ours when it gave none.
struct Fault
{
    /// The service could not be reached, or the connection failed before the whole answer was in. Both texts
    /// are the representative's; the detail may be empty.
    static Fault connection(const QString &failure, const QString &detail = {});
    /// What came is not what was asked for.
    static Fault badAnswer(const QString &detail);

    /// As a message box shows it: the detail on a line of its own, when there is one.
    QString text() const { return faultDetail.isEmpty() ? faultString : faultString + '\n' + faultDetail; }

    QString faultString;
    QString faultDetail;
    bool fromService = false; ///< A SOAP fault.
};

/// Runs the step and gives what it threw, so that nothing unwinds through Qt's event loop.
std::optional<Fault> attempt(const std::function<void()> &step);

} // namespace soap
