#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace soap {

/// Why a call failed: in the service's own words, or in ours when it gave none.
struct Fault
{
    /// The service could not be reached, or the connection failed before the whole answer was in.
    static Fault connection(const QString &detail);
    /// What came is not what was asked for.
    static Fault badAnswer(const QString &detail);

    /// As a message box shows it.
    QString text() const { return faultString + '\n' + faultDetail; }

    QString faultString;
    QString faultDetail;
    bool fromService = false; ///< A SOAP fault.
};

/// Runs the step and gives what it threw, so that nothing unwinds through Qt's event loop.
std::optional<Fault> attempt(const std::function<void()> &step);

} // namespace soap
