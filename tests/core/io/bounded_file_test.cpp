/*
 * Checks that input is read whole up to a byte limit and otherwise refused with an error that
 * carries a kind and a readable reason. Paths are tried against real files, links, a FIFO, a
 * folder and a device, most of them made in a temporary folder; streams are tried through pipes.
 * Each refusal is compared by kind and by part of its message, so both belong to what callers can
 * rely on.
 */
#include "core/io/bounded_file.h"

#include "temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace huelark {
namespace {

using Kind = InputFileError::Kind;
using testing::HasSubstr;

// The expected messages below spell this out as "16 bytes", so they change with it.
constexpr std::size_t limit = 16;

TEST(BoundedFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    const test::TempDir dir;
    const auto file = [&dir](const char *name, const std::string &content) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the path is used.
        std::ofstream(dir.path() / name, std::ios::binary) << content;
        return dir.path() / name;
    };
    const auto link = [&dir](const char *name, const std::filesystem::path &target) {
        std::filesystem::create_symlink(target, dir.path() / name);
        return dir.path() / name;
    };
    // Nobody opens this FIFO for writing, so a plain blocking open for reading would hang the
    // test.
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        const char *what;
        std::filesystem::path path;
        FollowLinks links;
        // A value means the read must succeed with just these bytes; without one, kind and reason
        // describe the refusal.
        std::optional<std::string> bytes; // else refused:
        Kind kind = Kind::Unreadable;
        std::string reason = {};
    };
    const Case cases[] = {
        { "a small file", file("small", "{}"), FollowLinks::No, "{}" },
        { "an empty file", file("empty", ""), FollowLinks::No, "" },
        { "exactly the limit", file("full", std::string(limit, 'x')), FollowLinks::No,
            std::string(limit, 'x') },
        { "one byte over", file("over", std::string(limit + 1, 'x')), FollowLinks::No, std::nullopt,
            Kind::TooLarge, "larger than 16 bytes" },
        // Its size says 0; what is read still stops past the limit.
        { "a file longer than it says", "/proc/self/status", FollowLinks::Yes, std::nullopt, Kind::TooLarge,
            "larger than 16 bytes" },
        { "a FIFO, without waiting for a writer", fifo, FollowLinks::No, std::nullopt, Kind::NotRegularFile,
            "a FIFO, not a regular file" },
        { "a link to /dev/zero", link("zero", "/dev/zero"), FollowLinks::Yes, std::nullopt,
            Kind::NotRegularFile, "a device, not a regular file" },
        { "a folder", dir.path(), FollowLinks::Yes, std::nullopt, Kind::NotRegularFile,
            "a folder, not a regular file" },
        { "a link followed", link("followed", dir.path() / "small"), FollowLinks::Yes, "{}" },
        { "a link not followed", link("refused", dir.path() / "small"), FollowLinks::No, std::nullopt,
            Kind::NotRegularFile, "a symbolic link, not a regular file" },
        { "nothing there", dir.path() / "missing", FollowLinks::No, std::nullopt, Kind::Unreadable,
            "No such file or directory" },
    };
    for (const Case &c : cases) {
        try {
            const std::string bytes = readBoundedRegularFile(c.path, limit, c.links);
            // Also fails for a case that should have been refused: its bytes are nullopt, which
            // equals no string, not even an empty one.
            EXPECT_EQ(std::optional(bytes), c.bytes) << c.what;
        } catch (const InputFileError &error) {
            EXPECT_FALSE(c.bytes) << c.what << ": " << error.what();
            EXPECT_EQ(error.kind(), c.kind) << c.what;
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.what;
        }
    }
}

// A pipe as standard input is: read to its end, refused past the limit.
TEST(BoundedFile, StreamsAreReadToTheirEndWithinTheLimit)
{
    const auto piped = [](const std::string &bytes) {
        // All bytes are written before anyone reads, which works because so few fit in the pipe's
        // buffer. The writing end is closed before returning, or the reader would wait for more
        // and never see the end.
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        EXPECT_EQ(::write(ends[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(ends[1]);
        return ends[0];
    };
    for (const std::size_t size : { std::size_t(0), std::size_t(1), limit }) {
        const int fd = piped(std::string(size, 'x'));
        EXPECT_EQ(readBoundedStream(fd, limit), std::string(size, 'x'));
        ::close(fd);
    }
    const int fd = piped(std::string(limit + 1, 'x'));
    try {
        readBoundedStream(fd, limit);
        // Reached only when nothing was thrown; without it an accepted stream would pass the test.
        ADD_FAILURE() << "a stream past the limit was read";
    } catch (const InputFileError &e) {
        EXPECT_EQ(e.kind(), Kind::TooLarge);
        EXPECT_THAT(e.what(), HasSubstr("larger than 16 bytes"));
    }
    ::close(fd);
    // An invalid descriptor must be reported as an error, not taken for an empty stream.
    EXPECT_THROW(readBoundedStream(-1, limit), InputFileError);
}

TEST(BoundedFile, LimitsAreNamedInTheUnitsTheyAreSetIn)
{
    EXPECT_EQ(byteLimitText(4 * 1024 * 1024), "4194304 bytes (4 MiB)");
    EXPECT_EQ(byteLimitText(64 * 1024), "65536 bytes (64 KiB)");
    // 1000 is no whole number of KiB, so no second unit is given.
    EXPECT_EQ(byteLimitText(1000), "1000 bytes");
}

} // namespace
} // namespace huelark
