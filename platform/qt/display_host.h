#pragma once

#include "platform/event_loop.h"

namespace platform::qt {

/// Runs the event loop on the real display and in real time.
Host& displayHost();

}  // namespace platform::qt
