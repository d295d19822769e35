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
    /// The same with a detail in our words: the text of that key, with the argument when there is one. Made
    /// beside the window, its words are looked up once it is back on the window's thread.
    static Fault badAnswer(const char *detailKey, const QString &argument = {});

    /// Looks up the words of a fault that was made beside the window, where they are not looked up. Does
    /// nothing to any other.
    Fault &inOurWords();

    /// As a message box shows it: the detail on a line of its own, when there is one.
    QString text() const { return faultDetail.isEmpty() ? faultString : faultString + '\n' + faultDetail; }

    QString faultString;
    QString faultDetail;
    bool fromService = false; ///< A SOAP fault.

    /// Of the words still to be looked up.
    const char *stringKey = nullptr;
    const char *detailKey = nullptr;
    QString detailArgument;
};

/// Runs the step and gives what it threw, so that nothing unwinds through Qt's event loop.
std::optional<Fault> attempt(const std::function<void()> &step);

} // namespace soap
