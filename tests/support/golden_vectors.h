#pragma once

#include "core/color/argb.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace huelark {

// One JSON object per line of a file in tests/data, plain or gzipped; throws
// std::runtime_error when the file is missing.
std::vector<nlohmann::json> readJsonLines(const std::string &fileName);

// "AARRGGBB" as the vector files write colors.
Argb argbFromHex8(const std::string &text);

} // namespace huelark
