#include "platform/platform_services.h"

#include "platform/application_version_info.h"
#include "platform/cairo_pdf_writer.h"
#include "platform/desktop_share_service.h"
#include "platform/fake_clipboard.h"
#include "platform/fake_color_scheme.h"
#include "platform/fake_pdf_writer.h"
#include "platform/fake_screen_color_picker.h"
#include "platform/fake_share_service.h"
#include "platform/fake_sheet_capture.h"
#include "platform/fake_version_info.h"
#include "platform/manual_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/portal_color_scheme.h"
#include "platform/portal_screen_color_picker.h"
#include "platform/quick_sheet_capture.h"
#include "platform/system_clipboard.h"

namespace huelark {

PlatformServices PlatformServices::desktop()
{
    auto clipboard = std::make_unique<SystemClipboard>();
    auto share = std::make_unique<DesktopShareService>(*clipboard);
    return { std::make_unique<MonotonicClock>(), std::move(clipboard), std::make_unique<PortalColorScheme>(),
        std::make_unique<PortalScreenColorPicker>(), std::make_unique<QuickSheetCapture>(),
        std::make_shared<CairoPdfWriter>(), std::move(share), std::make_unique<ApplicationVersionInfo>() };
}

PlatformServices PlatformServices::fakes()
{
    return { std::make_unique<ManualClock>(), std::make_unique<FakeClipboard>(),
        std::make_unique<FakeColorScheme>(), std::make_unique<FakeScreenColorPicker>(),
        std::make_unique<FakeSheetCapture>(), std::make_shared<FakePdfWriter>(),
        std::make_unique<FakeShareService>(), std::make_unique<FakeVersionInfo>() };
}

} // namespace huelark
