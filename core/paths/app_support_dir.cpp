/*
 * Joins a per-user data directory taken from the environment with a cleaned-up product name. It
 * only computes a path and creates nothing on disk; an empty path means no base directory was
 * found.
 */
#include "core/paths/app_support_dir.h"

#include <cstdlib>

namespace huelark {
namespace {

constexpr std::size_t maxNameLength = 255;
constexpr std::string_view forbiddenCharacters = "<>:\"/\\|?*";

bool isTrailingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::filesystem::path xdgDataHome()
{
    // A relative or empty value is passed over, so the result never depends on the working
    // directory.
    if (const char *dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return dataHome;
    if (const char *home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share";
    return {};
}

} // namespace

std::optional<std::string> sanitizedFolderName(std::string_view name)
{
    std::string out(name);
    for (char &c : out) {
        // Separators become underscores, so "a/b" stays one folder, "a_b".
        if (forbiddenCharacters.find(c) != std::string_view::npos)
            c = '_';
    }
    while (!out.empty() && isTrailingSpace(out.back()))
        out.pop_back();
    while (!out.empty() && out.back() == '.')
        out.pop_back();
    if (out.size() > maxNameLength)
        out.resize(maxNameLength);
    // Names made only of dots, such as "..", end up here.
    if (out.empty())
        return std::nullopt;
    return out;
}

std::filesystem::path appSupportDirectory(std::string_view productName)
{
    const std::filesystem::path base = xdgDataHome();
    if (base.empty())
        return {};
    return base / sanitizedFolderName(productName).value_or("huelark");
}

std::filesystem::path appSupportDirectory()
{
    return appSupportDirectory("Huelark");
}

} // namespace huelark
