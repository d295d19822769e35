#pragma once

#include <variant>

namespace components {

/// The name by which screens ask for another screen, and the type of the data that it is opened with.
template <typename Data = std::monostate>
struct Route
{
    const char *name;
};

} // namespace components
