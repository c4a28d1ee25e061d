#include "platform/platform_services.h"

#include "platform/fake_clipboard.h"
#include "platform/fake_color_scheme.h"
#include "platform/portal_color_scheme.h"
#include "platform/system_clipboard.h"

namespace huelark {

PlatformServices PlatformServices::desktop()
{
    return { std::make_unique<SystemClipboard>(), std::make_unique<PortalColorScheme>() };
}

PlatformServices PlatformServices::fakes()
{
    return { std::make_unique<FakeClipboard>(), std::make_unique<FakeColorScheme>() };
}

} // namespace huelark
