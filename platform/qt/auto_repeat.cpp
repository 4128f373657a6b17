#include "platform/qt/auto_repeat.h"

#include <QGuiApplication>

// The C header uses a C++ keyword as a field name.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace platform::qt {

void repeatKeysWithoutReleases() {
    const auto* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!display) return;
    constexpr auto flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const auto request = xcb_xkb_per_client_flags(display->connection(), XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    xcb_discard_reply(display->connection(), request.sequence);
}

}  // namespace platform::qt
