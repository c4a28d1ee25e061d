#pragma once

#include "core/color/argb.h"

#include <gmock/gmock.h>

namespace huelark {

// Matches a color equal to expected; a failure shows both as AARRGGBB.
testing::Matcher<Argb> argbEq(Argb expected);

} // namespace huelark
