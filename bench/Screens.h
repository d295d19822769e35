#pragma once

#include "Figures.h"
#include "support/Driver.h"
#include "views/Routes.h"

namespace bench {

using Steps = std::function<void(Driver &)>;

/// What a touch or a key on a list or a form may take, until the screen has been drawn again: on a phone
/// about three times slower than this machine, a tenth of a second.
inline constexpr std::chrono::milliseconds screenLimit{33};

/// Times `act`, which is one touch or key, up to the drawn frame, on the large book with every right. For
/// each run the application starts afresh at the home menu and `arrive` leads from there, so a screen that
/// `act` opens is opened for the first time, which is the slowest; its layout has been read in the
/// background, as it has by the time a representative first touches the menu. The screens slide and the
/// pop-ups fade as they do for a representative: the first frame of a slide answers the touch, and the screen
/// that was left goes once it has slid out.
void measureScreen(benchmark::State &state, const Steps &arrive, const Steps &act,
                   std::chrono::milliseconds limit = screenLimit);

/// Scrolls the client list to the client with the most documents.
QQuickItem *busiestClientRow(Driver &app);
/// From the home menu to that client's actions.
void openBusiestClient(Driver &app);

} // namespace bench
