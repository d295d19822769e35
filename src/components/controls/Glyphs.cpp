#include "components/controls/Glyphs.h"

#include <algorithm>
#include <iterator>

namespace components {
namespace {

struct Code
{
    const char *name;
    char32_t character;

    QLatin1StringView nameView() const { return QLatin1StringView(name); }
};

/// Sorted by name; made from the embedded font's own ligatures when the application is built.
constexpr Code codes[] = {
#include "IconCodes.inc"
};

} // namespace

QString Glyphs::character(const QString &name)
{
    const auto found =
        std::lower_bound(std::begin(codes), std::end(codes), name,
                         [](const Code &code, const QString &wanted) { return code.nameView() < wanted; });
    if (found == std::end(codes) || found->nameView() != name)
        return name;
    const char32_t character = found->character;
    return QString::fromUcs4(&character, 1);
}

} // namespace components
