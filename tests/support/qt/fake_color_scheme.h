#pragma once

#include "app/platform/system_color_scheme.h"

namespace huelark {

// A desktop preference that tests switch by hand.
class FakeColorScheme final : public SystemColorScheme {
    Q_OBJECT

public:
    explicit FakeColorScheme(bool dark = false, QObject *parent = nullptr)
        : SystemColorScheme(dark, parent)
    { }

    using SystemColorScheme::setDark;
};

} // namespace huelark
