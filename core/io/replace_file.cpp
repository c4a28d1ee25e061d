#include "core/io/replace_file.h"

#include "core/io/io_error.h"
#include "core/io/unique_fd.h"
#include "core/io/write_all.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>

namespace huelark {
namespace {

[[noreturn]] void fail(int code)
{
    throw IoError(std::strerror(code), code);
}

struct Temporary {
    std::filesystem::path path;
    int fd;
};

// A name beside file that nothing else uses, created empty. Hidden, so a
// file manager does not show it for the moment it exists.
Temporary createTemporaryBeside(const std::filesystem::path &file, mode_t mode)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", unsigned(random()));
        const auto candidate = file.parent_path() / ("." + file.filename().string() + suffix);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return { candidate, fd };
        if (errno != EEXIST)
            fail(errno);
    }
    fail(EEXIST);
}

// The umask applies at creation; an explicit mode is set afterwards.
void setMode(int fd, const std::filesystem::path &file, ReplacementMode mode)
{
    if (mode == ReplacementMode::OwnerOnly) {
        if (::fchmod(fd, 0600) != 0)
            fail(errno);
        return;
    }
    struct stat existing { };
    if (::lstat(file.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
        && ::fchmod(fd, existing.st_mode & 07777) != 0)
        fail(errno);
}

// The new file is in place by now: a folder that cannot be synced only
// leaves the rename to the system's next flush.
void syncFolder(const std::filesystem::path &folder)
{
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

} // namespace

void replaceFile(const std::filesystem::path &file, std::string_view bytes, ReplacementMode mode)
{
    replaceFile(file, mode, [&bytes](int fd) {
        try {
            writeAll(fd, { reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size() }, 0, {});
        } catch (const IoError &e) {
            fail(e.code());
        }
    });
}

void replaceFile(
    const std::filesystem::path &file, ReplacementMode mode, const std::function<void(int fd)> &write)
{
    const auto [temporary, temporaryFd]
        = createTemporaryBeside(file, mode == ReplacementMode::OwnerOnly ? 0600 : 0666);
    UniqueFd fd(temporaryFd);
    try {
        setMode(fd.get(), file, mode);
        write(fd.get());
        // On disk before it takes the name: a crash must not leave the file empty.
        if (::fsync(fd.get()) != 0 || fd.close() != 0)
            fail(errno);
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            fail(errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(file.parent_path().empty() ? "." : file.parent_path());
}

} // namespace huelark
