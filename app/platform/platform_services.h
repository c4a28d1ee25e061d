#pragma once

#include "platform/clipboard.h"
#include "platform/system_color_scheme.h"

#include <memory>

namespace huelark {

// The platform services the screens use, each behind its interface so tests
// put fakes in their place (see README.md in this folder).
struct PlatformServices {
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<SystemColorScheme> colorScheme;

    // The Linux desktop's: the application clipboard, the portal's color
    // scheme over the session bus.
    static PlatformServices desktop();
    // In-memory fakes: a light desktop and a private clipboard.
    static PlatformServices fakes();
};

} // namespace huelark
