#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/pdf_writer.h"
#include "platform/screen_color_picker.h"
#include "platform/share_service.h"
#include "platform/sheet_capture.h"
#include "platform/system_color_scheme.h"
#include "platform/version_info.h"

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
    // graph, cairo's PDFs, our own share sheet and the program's own version.
    static PlatformServices desktop();
    // In-memory fakes: a clock the test steps, a light desktop, a private clipboard, a color pick
    // that is available and answered by the test, captures and PDFs the test
    // controls, shares that only record what was shared, and a version the
    // test gives.
    static PlatformServices fakes();
};

} // namespace huelark
