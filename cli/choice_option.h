#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace huelark::cli {

// Adds an option that takes one of the names `nameOf` gives the choices,
// listed after `help` ("The file format: a, b, c"); returns it for more
// settings.
template<typename Choices, typename NameOf>
CLI::Option *addChoiceOption(CLI::App &command, const std::string &option, std::string &value,
    const Choices &choices, NameOf nameOf, const std::string &help)
{
    std::vector<std::string> names;
    std::string list;
    for (const auto &choice : choices) {
        names.emplace_back(nameOf(choice));
        list += (list.empty() ? "" : ", ") + names.back();
    }
    return command.add_option(option, value, help + ": " + list)->check(CLI::IsMember(names));
}

} // namespace huelark::cli
