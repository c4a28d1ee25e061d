#pragma once

#include "core/store/store.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace huelark::cli {

// Adds --wait SECONDS to a command that writes the store; text keeps what was
// given ("0" when left out) for waitFromArgument.
void addWaitOption(CLI::App &command, std::string &text);

// --wait SECONDS, checked before anything is opened. Throws BadInput unless
// it is a number from 0 to a day.
std::chrono::duration<double> waitFromArgument(const std::string &text);

// What runs on an open store: it starts a write and hands it `done`.
using StoreWork = std::function<void(Store &store, WriteCallback done)>;

// Opens the palette store in folder with the real writer thread, waiting up
// to `wait` while another process holds its lock; runs work, waits for the
// write it reported through done, then closes the store. Throws the store's
// errors, the write's among them.
void withOpenStore(
    const std::filesystem::path &folder, std::chrono::duration<double> wait, const StoreWork &work);

// Appends a palette as saving does (a new version-4 id, the local time now,
// not flagged) and prints its key. All input must have been checked before:
// opening may already change the file (cutting a damaged tail).
void appendPalette(const std::filesystem::path &folder, std::chrono::duration<double> wait,
    const std::string &name, const std::string &jsonData);

// Prints the key of a palette just stored. When stdout fails the message
// still names the key: a retry would store the palette twice.
void printStoredKey(std::uint32_t key);

} // namespace huelark::cli
