#pragma once

#include "platform/clipboard.h"
#include "platform/screen_color_picker.h"
#include "platform/system_color_scheme.h"
#include "platform/version_info.h"

#include <memory>

namespace huelark {

// The platform services the screens use, each behind its interface so tests
// put fakes in their place (see README.md in this folder).
struct PlatformServices {
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<SystemColorScheme> colorScheme;
    std::unique_ptr<ScreenColorPicker> screenColorPicker;
    std::unique_ptr<VersionInfo> versionInfo;

    // The Linux desktop's: the application clipboard, the portal's color
    // scheme and color pick over the session bus, the program's own version.
    static PlatformServices desktop();
    // In-memory fakes: a light desktop, a private clipboard and a color pick
    // that is available and answered by the test, and a version the test gives.
    static PlatformServices fakes();
};

} // namespace huelark
