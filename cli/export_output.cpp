/*
 * Sends finished bytes to standard output or to a file. Callers run check before doing any work
 * and write once the bytes are complete; both decide through toStandardOutput, so they agree on
 * the destination.
 */
#include "export_output.h"

#include "bad_input.h"
#include "core/io/file_kind.h"
#include "core/io/io_error.h"
#include "core/io/replace_file.h"
#include "core/text/quoted_input.h"
#include "output.h"

#include <filesystem>

#include <sys/stat.h>

namespace huelark::cli {
namespace {

[[noreturn]] void fail(const std::filesystem::path &file, int code)
{
    throw IoError(systemErrorMessage("cannot write " + file.string(), code), code);
}

void replaceWhereLinksLead(const std::filesystem::path &given, std::string_view bytes)
{
    // Renaming over a link would replace the link itself, so the path is resolved first.
    // weakly_canonical accepts a path whose last parts do not exist yet, which a new FILE needs.
    std::error_code error;
    const auto file = std::filesystem::weakly_canonical(std::filesystem::absolute(given), error);
    if (error)
        fail(given, error.value());
    try {
        replaceFile(file, bytes, ReplacementMode::KeepExisting);
    } catch (const IoError &e) {
        // Thrown again so that the message names the path as given, not the resolved one; the
        // system's code is kept.
        fail(given, e.code());
    }
}

} // namespace

bool OutputArgument::toStandardOutput() const
{
    return option->count() == 0 || text == "-";
}

void OutputArgument::check() const
{
    if (option->count() > 0 && text.empty())
        throw BadInput("-o is empty; give a file, or - or no -o for standard output");
    // Replacing a FIFO or a device would swap the node itself for a file.
    struct stat existing { };
    // stat follows links, so the target's type is judged. When stat fails, as for a new file, the
    // check passes and write reports any real problem.
    if (!toStandardOutput() && ::stat(text.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        throw BadInput("-o " + quoteInput(text) + ": " + notRegularFileReason(existing.st_mode)
            + "; give a regular file, or - for standard output");
}

void OutputArgument::write(std::string_view bytes) const
{
    if (toStandardOutput()) {
        printOut(bytes);
        return;
    }
    replaceWhereLinksLead(text, bytes);
}

std::shared_ptr<OutputArgument> addOutputOption(CLI::App &command)
{
    auto output = std::make_shared<OutputArgument>();
    output->option
        = command
              .add_option("-o,--output", output->text,
                  "Write to FILE (a regular file, replaced in one step, never left half-written) instead of "
                  "standard output; - is standard output")
              ->type_name("FILE");
    return output;
}

} // namespace huelark::cli
