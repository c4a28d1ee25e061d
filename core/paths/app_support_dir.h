#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace huelark {

// Makes a name safe as one folder level: the nine characters < > : " / \ | ? *
// become '_', trailing white space and then trailing dots go, and the result is
// cut to 255 characters. An empty result means "no name".
std::optional<std::string> sanitizedFolderName(std::string_view name);

// The per-user application-support directory: the XDG data location
// ($XDG_DATA_HOME, else $HOME/.local/share) followed by the sanitized product
// name "Huelark". Empty when neither variable gives an absolute path.
// Does not create anything.
std::filesystem::path appSupportDirectory();

// The same with the given product name (empty or unusable names fall back to "huelark").
std::filesystem::path appSupportDirectory(std::string_view productName);

} // namespace huelark
