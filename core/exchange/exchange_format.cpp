/*
 * Ties each export format to the name scripts use and to the ending of its files. The switches
 * hold the spellings, and the reverse lookup runs over them, so a new format needs a case in both
 * and a place in allExchangeFormats.
 */
#include "core/exchange/exchange_format.h"

namespace huelark {

std::string_view exchangeFormatName(ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::Css:
        return "css";
    case ExchangeFormat::Scss:
        return "scss";
    case ExchangeFormat::Tailwind:
        return "tailwind";
    case ExchangeFormat::Tokens:
        return "tokens";
    case ExchangeFormat::Gpl:
        return "gpl";
    case ExchangeFormat::Ase:
        return "ase";
    }
    // Only a value outside the enumerators gets here.
    return {};
}

std::optional<ExchangeFormat> exchangeFormatFromName(std::string_view name)
{
    for (const ExchangeFormat format : allExchangeFormats) {
        // An exact comparison, so "CSS" is not found.
        if (exchangeFormatName(format) == name)
            return format;
    }
    return std::nullopt;
}

// Unlike the names, suffixes can have two parts, so they cannot be derived by putting a dot before
// the name.
std::string_view exchangeFileSuffix(ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::Css:
        return ".css";
    // Kept apart from the plain CSS export of the same palette.
    case ExchangeFormat::Tailwind:
        return ".tailwind.css";
    case ExchangeFormat::Scss:
        return ".scss";
    case ExchangeFormat::Tokens:
        return ".tokens.json";
    case ExchangeFormat::Gpl:
        return ".gpl";
    case ExchangeFormat::Ase:
        return ".ase";
    }
    return {};
}

} // namespace huelark
