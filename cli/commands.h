#pragma once

#include <CLI/CLI.hpp>

namespace huelark::cli {

// Each group adds its subcommands to app. A command's callback sets
// exitStatus; input the user must fix is thrown as BadInput (bad_input.h).

// hct, tone, scheme
void addColorCommands(CLI::App &app, int &exitStatus);
// convert
void addConvertCommand(CLI::App &app, int &exitStatus);
// theme, seeds
void addThemeCommands(CLI::App &app, int &exitStatus);
// palette
void addPaletteCommands(CLI::App &app, int &exitStatus);
// export
void addExportCommand(CLI::App &app, int &exitStatus);
// store list, check, add, compact; returns store for the groups that add to it
CLI::App &addStoreCommands(CLI::App &app, int &exitStatus);
// store export, import
void addStoreExchangeCommands(CLI::App &store, int &exitStatus);
// store flag, rename, delete, duplicate
void addPaletteEditCommands(CLI::App &store, int &exitStatus);
// contrast, simulate, audit
void addAccessibilityCommands(CLI::App &app, int &exitStatus);

} // namespace huelark::cli
