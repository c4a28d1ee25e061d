/*
 * Loads test vectors: the whole file is read into one string, which is then cut at newlines and
 * parsed line by line.
 */
#include "golden_vectors.h"

#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace huelark {

std::vector<nlohmann::json> readJsonLines(const std::string &fileName)
{
    // zlib reads a plain file as it is, so large vector files may be gzipped.
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> in(
        gzopen((std::string(HUELARK_TEST_DATA_DIR) + "/" + fileName).c_str(), "rb"), gzclose);
    if (!in)
        throw std::runtime_error("missing test data " + fileName);
    std::string text;
    char buffer[1 << 16];
    for (int n = 0; (n = gzread(in.get(), buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    std::vector<nlohmann::json> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Blank lines are skipped and the last line needs no newline: "1\n\n2" gives 1 and 2, with
        // end set to 4, the text's size, for the last.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(nlohmann::json::parse(
                text.begin() + std::ptrdiff_t(start), text.begin() + std::ptrdiff_t(end)));
        start = end + 1;
    }
    return lines;
}

Argb argbFromHex8(const std::string &text)
{
    // Base 16 needs no prefix: "80FF0000" gives 0x80FF0000. Text without leading hex digits throws
    // std::invalid_argument.
    return Argb(std::stoul(text, nullptr, 16));
}

} // namespace huelark
