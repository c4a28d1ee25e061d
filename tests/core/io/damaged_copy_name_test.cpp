/*
 * Checks the name given to the copy of a damaged file: the original path, ".damaged-", a UTC stamp
 * and, from the second attempt on, a counter. Stamp and path are made by separate functions, so
 * the path cases can use a fixed stamp and need no clock. The stamp cases run under a changed
 * local time zone, which is put back afterwards.
 */
#include "core/io/damaged_copy_name.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace huelark {
namespace {

using namespace std::chrono;

// Sets the local time zone while it lives.
class LocalZone {
public:
    explicit LocalZone(const char *zone)
    {
        // Copied, because setting TZ below may invalidate the pointer that getenv returned.
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // A TZ that was not set before is removed again, since an empty value is not the same as none.
    // tzset makes the C library take up the change.
    ~LocalZone()
    {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> m_old;
};

TEST(DamagedCopyName, StampIsUtcToTheSecondWhateverTheLocalZone)
{
    // UTC+5:30: a local stamp would differ in the hour, the minute and at
    // the end of a year the year.
    const LocalZone zone("XST-5:30");
    struct Case {
        system_clock::time_point when;
        const char *stamp;
    };
    // The third case is 900 ms past the last second of 2025: it must be cut, not rounded up, and
    // the local time is already in 2026.
    const Case cases[] = {
        { system_clock::time_point(), "19700101T000000Z" },
        { sys_days(2026y / 12 / 15) + 10h, "20261215T100000Z" },
        { sys_days(2025y / 12 / 31) + 23h + 59min + 59s + 900ms, "20251231T235959Z" },
        { sys_days(2001y / 2 / 3) + 4h + 5min + 6s, "20010203T040506Z" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(damagedCopyStamp(c.when), c.stamp) << c.stamp;
}

TEST(DamagedCopyName, IsBesideTheFileWithACounterFromTheSecondTry)
{
    struct Case {
        const char *file;
        int attempt;
        const char *path;
    };
    const Case cases[] = {
        { "/data/palette_items.hls", 1, "/data/palette_items.hls.damaged-20261215T100000Z" },
        { "/data/palette_items.hls", 2, "/data/palette_items.hls.damaged-20261215T100000Z-2" },
        { "/data/palette_items.hls", 3, "/data/palette_items.hls.damaged-20261215T100000Z-3" },
        { "/data/palette_items.hls", 12, "/data/palette_items.hls.damaged-20261215T100000Z-12" },
        { "dir/preferences.json", 1, "dir/preferences.json.damaged-20261215T100000Z" },
        { "preferences.json", 2, "preferences.json.damaged-20261215T100000Z-2" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(damagedCopyPath(c.file, "20261215T100000Z", c.attempt), c.path)
            << c.file << " " << c.attempt;
}

} // namespace
} // namespace huelark
