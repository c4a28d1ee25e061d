#pragma once

#include "app/platform/platform_services.h"
#include "fake_clipboard.h"
#include "fake_color_scheme.h"
#include "fake_pdf_writer.h"
#include "fake_screen_color_picker.h"
#include "fake_share_service.h"
#include "fake_sheet_capture.h"
#include "fake_version_info.h"
#include "manual_clock.h"

#include <memory>

namespace huelark::test {

// In-memory fakes: a clock the test steps, a light desktop, a private clipboard, a color pick that is
// available and answered by the test, captures and PDFs the test controls,
// shares that only record what was shared, and a version the test gives.
inline PlatformServices fakePlatformServices()
{
    return { std::make_unique<ManualClock>(), std::make_unique<FakeClipboard>(),
        std::make_unique<FakeColorScheme>(), std::make_unique<FakeScreenColorPicker>(),
        std::make_unique<FakeSheetCapture>(), std::make_shared<FakePdfWriter>(),
        std::make_unique<FakeShareService>(), std::make_unique<FakeVersionInfo>() };
}

} // namespace huelark::test
