/*
 * Turns the test data files and their hex color strings into values that tests can compare.
 */
#include "golden_vectors.h"

#include <fstream>
#include <stdexcept>

namespace huelark {

std::vector<nlohmann::json> readJsonLines(const std::string &fileName)
{
    std::ifstream in(std::string(HUELARK_TEST_DATA_DIR) + "/" + fileName);
    if (!in)
        throw std::runtime_error("missing test data " + fileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        // Blank lines are skipped, since parsing an empty string as JSON would throw.
        if (!line.empty())
            lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

Argb argbFromHex8(const std::string &text)
{
    return Argb(std::stoul(text, nullptr, 16));
}

} // namespace huelark
