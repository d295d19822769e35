#pragma once

#include <exception>
#include <functional>

namespace dao {

/// Runs `work`, which reads and writes the store, on the worker, after the work given to it before, and then
/// `then` on the window's thread with what `work` threw, as `platform::beside` does. The work has the
/// worker's own connection, which is closed once it is done, as after an exchange's work, so that the worker
/// holds the store open only while it works on it. A transaction that it commits is seen whole by the
/// window's reads that follow.
void storeBeside(std::function<void()> work, std::function<void(std::exception_ptr failure)> then = {});

} // namespace dao
