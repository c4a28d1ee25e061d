/*
 * Checks that replacing a file is all or nothing: afterwards the name holds the new bytes with the
 * chosen permissions, or the old contents are untouched and an IoError carries the errno value.
 * Every case works in a fresh temporary folder and also compares the names in it, so a leftover
 * working file counts as a failure. Failures are provoked for real, by a file size limit, a folder
 * in the way and a missing parent.
 */
#include "core/io/replace_file.h"

#include "core/io/io_error.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace huelark {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path &file)
{
    const auto bytes = test::readBytes(file);
    return { bytes.begin(), bytes.end() };
}

void writeText(const fs::path &file, const std::string &text)
{
    test::writeBytes(file, { text.begin(), text.end() });
}

std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Uses lstat, so a link would be judged itself and not its target. The mask drops the file type
// and keeps the permission bits with setuid, setgid and sticky.
mode_t permissionsOf(const fs::path &file)
{
    struct stat status { };
    EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

mode_t usualMode()
{
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Regular files of this process cannot grow past `bytes` while it lives:
// writes beyond fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignored before the limit is lowered, as the signal's default action would end the
        // process.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit is lowered. The hard one stays as it was, since an unprivileged
        // process could not raise it again afterwards.
        const rlimit limited { bytes, m_old.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // Restored after the limit, so no write can meet the lowered limit with the signal active
        // again.
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_old {};
    void (*m_signal)(int);
};

TEST(ReplaceFile, PutsTheBytesAtTheNameWithTheChosenMode)
{
    struct Case {
        const char *what;
        std::function<void(const fs::path &file)> before;
        ReplacementMode mode;
        mode_t permissions;
    };
    const Case cases[] = {
        { "a new file", [](const fs::path &) {}, ReplacementMode::KeepExisting, usualMode() },
        { "an existing file keeps its mode",
            [](const fs::path &file) {
                writeText(file, "old");
                fs::permissions(file, fs::perms(0640));
            },
            ReplacementMode::KeepExisting, 0640 },
        { "owner only over a file others could read",
            [](const fs::path &file) {
                writeText(file, "old");
                fs::permissions(file, fs::perms(0644));
            },
            ReplacementMode::OwnerOnly, 0600 },
    };
    for (const Case &c : cases) {
        const test::TempDir dir;
        const fs::path file = dir.path() / "out.css";
        c.before(file);
        replaceFile(file, "new bytes", c.mode);
        EXPECT_EQ(contentOf(file), "new bytes") << c.what;
        EXPECT_EQ(permissionsOf(file), c.permissions) << c.what;
        // The file must be alone in its folder: nothing used on the way to the new contents may
        // remain.
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string> { "out.css" }) << c.what;
    }
}

TEST(ReplaceFile, ReplacesALinkAtTheNameAndNotWhatItLeadsTo)
{
    const test::TempDir dir;
    writeText(dir.path() / "target", "theirs");
    fs::create_symlink(dir.path() / "target", dir.path() / "link");
    // The link itself gives way to a regular file; writing through it would have changed the
    // target, which is checked last.
    replaceFile(dir.path() / "link", "ours", ReplacementMode::KeepExisting);
    EXPECT_FALSE(fs::is_symlink(dir.path() / "link"));
    EXPECT_EQ(contentOf(dir.path() / "link"), "ours");
    EXPECT_EQ(contentOf(dir.path() / "target"), "theirs");
}

TEST(ReplaceFile, AFailureLeavesTheOldFileWholeAndNothingBeside)
{
    const std::string old = "the old contents, whole";
    struct Case {
        const char *what;
        std::function<fs::path(const fs::path &dir)> prepare; // returns the name to replace
        int code;
        std::optional<rlim_t> sizeLimit = std::nullopt;
    };
    // With 12288 bytes to write and a limit of 4096, the first case fails partway through. In the
    // second a folder holds the name, and renaming a file over a folder gives EISDIR.
    const Case cases[] = {
        // The first write goes part of the way, the next one fails.
        { "a write that fails midway",
            [&old](const fs::path &dir) {
                writeText(dir / "file", old);
                return dir / "file";
            },
            EFBIG, 4096 },
        { "a folder at the name: the rename fails",
            [](const fs::path &dir) {
                fs::create_directory(dir / "file");
                writeText(dir / "file" / "inside", "kept");
                return dir / "file";
            },
            EISDIR },
        { "no folder to write in", [](const fs::path &dir) { return dir / "missing" / "file"; }, ENOENT },
    };
    for (const Case &c : cases) {
        const test::TempDir dir;
        const fs::path file = c.prepare(dir.path());
        const auto namesBefore = namesIn(dir.path());
        try {
            // Lives inside the try block, so the limit is lifted before the handler and the checks
            // below run, whether or not the call threw.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(*c.sizeLimit);
            replaceFile(file, std::string(3 * 4096, 'x'), ReplacementMode::KeepExisting);
            ADD_FAILURE() << c.what << ": replaced";
        } catch (const IoError &error) {
            EXPECT_EQ(error.code(), c.code) << c.what;
            EXPECT_STREQ(error.what(), std::strerror(c.code)) << c.what;
        }
        EXPECT_EQ(namesIn(dir.path()), namesBefore) << c.what;
        // For the missing parent neither branch applies, and the comparison of names above is the
        // whole check.
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(contentOf(file), old) << c.what;
        } else if (fs::is_directory(file)) {
            EXPECT_EQ(contentOf(file / "inside"), "kept") << c.what;
        }
    }
}

} // namespace
} // namespace huelark
