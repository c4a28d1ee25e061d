#include "golden_vectors.h"

#include <zlib.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace huelark {

namespace {

std::vector<nlohmann::json> readGzipJsonLines(const std::string &path)
{
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> in(gzopen(path.c_str(), "rb"), gzclose);
    if (!in)
        throw std::runtime_error("missing test data " + path);
    std::vector<nlohmann::json> lines;
    std::string line;
    char buffer[4096];
    while (gzgets(in.get(), buffer, sizeof buffer)) {
        line += buffer;
        if (line.back() != '\n')
            continue;
        line.pop_back();
        if (!line.empty())
            lines.push_back(nlohmann::json::parse(line));
        line.clear();
    }
    if (!line.empty())
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

} // namespace

std::vector<nlohmann::json> readJsonLines(const std::string &fileName)
{
    if (fileName.ends_with(".gz"))
        return readGzipJsonLines(std::string(HUELARK_TEST_DATA_DIR) + "/" + fileName);
    std::ifstream in(std::string(HUELARK_TEST_DATA_DIR) + "/" + fileName);
    if (!in)
        throw std::runtime_error("missing test data " + fileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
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
