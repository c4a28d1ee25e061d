#pragma once

#include "app/platform/version_info.h"

namespace huelark {

// The running program's name and version as the application object knows
// them: what main() stamped from the build, or, where the program does not set
// them, what Qt reads from the executable (its version resource on Windows).
// The answer arrives from the event loop, never inside request().
class ApplicationVersionInfo final : public VersionInfo {
    Q_OBJECT

public:
    using VersionInfo::VersionInfo;

protected:
    void ask() override;
};

} // namespace huelark
