#pragma once

#include <CLI/CLI.hpp>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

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

// The names `nameOf` gives the choices, as a message lists them: "a, b or c".
template<typename Choices, typename NameOf> std::string choiceList(const Choices &choices, NameOf nameOf)
{
    std::string list;
    std::size_t left = std::size(choices);
    for (const auto &choice : choices) {
        --left;
        list += std::string(list.empty() ? "" : left == 0 ? " or " : ", ") + std::string(nameOf(choice));
    }
    return list;
}

} // namespace huelark::cli
