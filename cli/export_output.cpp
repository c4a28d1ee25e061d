#include "export_output.h"

#include "bad_input.h"
#include "io/file_kind.h"
#include "io/unique_fd.h"
#include "output.h"
#include "store/store_error.h"
#include "store/write_all.h"
#include "text/quoted_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>

namespace huelark::cli {
namespace {

[[noreturn]] void fail(const std::filesystem::path &file, int code)
{
    throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(code));
}

struct Temporary {
    std::filesystem::path path;
    int fd;
};

// A name beside file that nothing else uses, created empty with the usual
// permissions (0666 less the umask). Hidden, so a file manager does not
// show it for the moment it exists.
Temporary createTemporaryBeside(const std::filesystem::path &file)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", unsigned(random()));
        const auto candidate = file.parent_path() / ("." + file.filename().string() + suffix);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return { candidate, fd };
        if (errno != EEXIST)
            fail(file, errno);
    }
    fail(file, EEXIST);
}

void replaceFile(const std::filesystem::path &given, std::string_view bytes)
{
    std::error_code error;
    const auto file = std::filesystem::weakly_canonical(std::filesystem::absolute(given), error);
    if (error)
        fail(given, error.value());
    const auto [temporary, temporaryFd] = createTemporaryBeside(file);
    UniqueFd fd(temporaryFd);
    try {
        struct stat existing { };
        if (::stat(file.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
            && ::fchmod(fd.get(), existing.st_mode & 07777) != 0)
            fail(given, errno);
        const std::span data(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
        try {
            writeAll(
                data, 0,
                [&fd](const std::uint8_t *from, std::size_t size, std::uint64_t offset) {
                    return ::pwrite(fd.get(), from, size, off_t(offset));
                },
                temporary);
        } catch (const StoreIoError &e) {
            fail(given, e.code());
        }
        // On disk before it takes the name: a crash must not leave FILE empty.
        if (::fsync(fd.get()) != 0 || fd.close() != 0)
            fail(given, errno);
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            fail(given, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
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
    replaceFile(text, bytes);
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
