/*
 * Builds the desktop's set of services, one concrete class behind each interface, and hands over
 * their ownership in one struct.
 */
#include "app/platform/platform_services.h"

#include "app/platform/application_version_info.h"
#include "app/platform/desktop_share_service.h"
#include "app/platform/flate_pdf_writer.h"
#include "app/platform/monotonic_clock.h"
#include "app/platform/portal_color_scheme.h"
#include "app/platform/portal_screen_color_picker.h"
#include "app/platform/quick_sheet_capture.h"
#include "app/platform/system_clipboard.h"

namespace huelark {

PlatformServices PlatformServices::desktop()
{
    auto clipboard = std::make_unique<SystemClipboard>();
    // Gets the clipboard object itself, not its unique_ptr, so the move below leaves a reference
    // to it valid.
    auto share = std::make_unique<DesktopShareService>(*clipboard);
    return { std::make_unique<MonotonicClock>(), std::move(clipboard), std::make_unique<PortalColorScheme>(),
        std::make_unique<PortalScreenColorPicker>(), std::make_unique<QuickSheetCapture>(),
        std::make_shared<FlatePdfWriter>(), std::move(share), std::make_unique<ApplicationVersionInfo>() };
}

} // namespace huelark
