#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace dao {

/// The kinds of record that an upload sends.
enum class Uploading { Cliente, Morada, Marcacao, Encomenda };

/// Keeps a record marked as on its way to the back office for as long as a copy lives. Its answer marks the
/// record as it went, and may give it another key, so an editor may neither change nor delete it meanwhile.
using Sending = std::shared_ptr<const void>;

[[nodiscard]] Sending sending(Uploading kind, const QString &key);
bool isBeingSent(Uploading kind, const QString &key);
/// Runs at once when no record of that kind is on its way, and else from the event loop once none is.
void whenNoneUnderWay(Uploading kind, std::function<void()> then);

} // namespace dao
