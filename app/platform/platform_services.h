#pragma once

#include "app/platform/clipboard.h"
#include "app/platform/clock.h"
#include "app/platform/pdf_writer.h"
#include "app/platform/screen_color_picker.h"
#include "app/platform/share_service.h"
#include "app/platform/sheet_capture.h"
#include "app/platform/system_color_scheme.h"
#include "app/platform/version_info.h"

#include <memory>

namespace huelark {

// The platform services the screens use, each behind its interface so tests
// put fakes in their place (see README.md in this folder).
struct PlatformServices {
    // What notices and the splash screen time themselves by.
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<SystemColorScheme> colorScheme;
    std::unique_ptr<ScreenColorPicker> screenColorPicker;
    std::unique_ptr<SheetCapture> sheetCapture;
    // Shared with the worker threads that write PDFs.
    std::shared_ptr<const PdfWriter> pdfWriter;
    std::unique_ptr<ShareService> shareService;
    std::unique_ptr<VersionInfo> versionInfo;

    // The Linux desktop's: the system's monotonic clock, the application clipboard, the portal's color
    // scheme and color pick over the session bus, captures through the scene
    // graph, our own Flate PDFs, our own share sheet and the program's own version.
    static PlatformServices desktop();
};

} // namespace huelark
