#pragma once

namespace huelark {

// Where xdg-desktop-portal serves its interfaces on the session bus.
inline constexpr const char *desktopPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char *desktopPortalPath = "/org/freedesktop/portal/desktop";

} // namespace huelark
