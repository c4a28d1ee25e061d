#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace huelark {

// The files a palette can be exported to.
enum class ExchangeFormat { Css, Scss, Tailwind, Tokens, Gpl, Ase };

inline constexpr std::array<ExchangeFormat, 6> allExchangeFormats { ExchangeFormat::Css, ExchangeFormat::Scss,
    ExchangeFormat::Tailwind, ExchangeFormat::Tokens, ExchangeFormat::Gpl, ExchangeFormat::Ase };

// "css", "scss", "tailwind", "tokens", "gpl", "ase": the names scripts use.
std::string_view exchangeFormatName(ExchangeFormat format);
std::optional<ExchangeFormat> exchangeFormatFromName(std::string_view name);

// What a file of the format is called after its base name, with the dot:
// ".css", ".scss", ".tailwind.css" (apart from the plain CSS of the same palette), ".tokens.json",
// ".gpl", ".ase".
std::string_view exchangeFileSuffix(ExchangeFormat format);

} // namespace huelark
