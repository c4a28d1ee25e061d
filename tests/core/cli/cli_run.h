#pragma once

#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <cstdlib>
#include <sys/wait.h>

namespace huelark::test {

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// The whole file as bytes; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell line with input on its standard input, each stream in a
// file of its own folder: the test cases run side by side.
inline CliResult runShell(const std::string &line, const std::string &input = {})
{
    const TempDir dir;
    const auto in = dir.path() / "in";
    const auto out = dir.path() / "out";
    const auto err = dir.path() / "err";
    std::ofstream(in, std::ios::binary) << input;
    const std::string redirected
        = "{ " + line + "; } >'" + out.string() + "' 2>'" + err.string() + "' <'" + in.string() + "'";
    const int raw = std::system(redirected.c_str());
    return { WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err) };
}

// Runs the built huelark-cli as a script would. arguments are pasted into a
// shell line, so tests quote them as needed.
inline CliResult runCli(const std::string &arguments, const std::string &input = {})
{
    return runShell("'" HUELARK_CLI_PATH "' " + arguments, input);
}

} // namespace huelark::test
