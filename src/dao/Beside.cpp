/*
 * Wraps the work so that the worker's connection is closed whether it returns or throws, before
 * `then` is called.
 */
#include "dao/Beside.h"

#include "dao/GlobalDAO.h"
#include "platform/Worker.h"

#include <QScopeGuard>

namespace dao {

void storeBeside(std::function<void()> work, std::function<void(std::exception_ptr failure)> then)
{
    platform::beside(
        [work = std::move(work)] {
            const auto closeAgain = qScopeGuard(GlobalDAO::close);
            work();
        },
        std::move(then));
}

} // namespace dao
