#pragma once

// A real Sass compiler (sassc, which reads CSS too) for the stylesheet
// tests; HUELARK_SASSC is its path as CMake found it.

#include "temp_dir.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace huelark {

inline bool sassCompilerFound()
{
    const std::string_view path = HUELARK_SASSC;
    return !path.empty() && !path.ends_with("NOTFOUND");
}

struct Compiled {
    int status = -1;
    std::string css;
};

inline Compiled compileWithSass(const std::string &scss)
{
    const test::TempDir dir;
    const auto file = dir.path() / "palette.scss";
    std::ofstream(file, std::ios::binary) << scss;
    const std::string command = std::string(HUELARK_SASSC) + " --style expanded '" + file.string() + "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    Compiled compiled;
    if (!pipe)
        return compiled;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        compiled.css.append(buffer, read);
    compiled.status = pclose(pipe);
    return compiled;
}

} // namespace huelark
