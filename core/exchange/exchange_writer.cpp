/*
 * Routes a palette to the writer for the chosen format and returns its result unchanged; the three
 * stylesheet formats share one writer, which is told which of them to produce.
 */
#include "core/exchange/exchange_writer.h"

#include "core/exchange/ase_writer.h"
#include "core/exchange/gpl_writer.h"
#include "core/exchange/stylesheet_writer.h"
#include "core/exchange/tokens_writer.h"

namespace huelark {

std::string writeExchangeFile(ExchangeFormat format, const ExchangePalette &palette)
{
    switch (format) {
    case ExchangeFormat::Css:
    case ExchangeFormat::Scss:
    case ExchangeFormat::Tailwind:
        return writeStylesheet(format, palette);
    case ExchangeFormat::Tokens:
        return writeTokens(palette);
    case ExchangeFormat::Gpl:
        return writeGpl(palette);
    case ExchangeFormat::Ase:
        return writeAse(palette);
    }
    // Reached only with a value not listed above, which gives an empty string.
    return {};
}

} // namespace huelark
