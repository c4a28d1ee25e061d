/*
 * Checks that the store's error types can be caught through their base classes and carry the same
 * message through each. A table of cases throws every listed error three times: caught as
 * StoreError, as std::exception, and last as IoError or, failing that, StoreError. The io flag
 * says which of those last two handlers must be the one to catch it.
 */
#include "core/store/store_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace huelark {
namespace {

// The store's errors share std::runtime_error with IoError: each must still
// be caught, with its one message, by every handler that names a base.
TEST(StoreErrors, AreCaughtByEachOfTheirBasesWithOneMessage)
{
    struct Case {
        const char *what;
        std::function<void()> raise;
        std::string message;
        bool io; // also an IoError
    };
    const Case cases[] = {
        { "an I/O failure", [] { throw StoreIoError("cannot sync /s/a.hls", EIO); },
            "cannot sync /s/a.hls: " + std::string(std::strerror(EIO)), true },
        { "an I/O failure met outside the store",
            [] { throw StoreIoError(IoError("cannot write /s/a.hls: No space left on device", ENOSPC)); },
            "cannot write /s/a.hls: No space left on device", true },
        { "bad bytes", [] { throw NotEnoughBytesError(); }, "Not enough bytes available.", false },
        { "a bad position", [] { throw StoreRangeError("position 3 of 2"); }, "position 3 of 2", false },
        { "a held lock", [] { throw StoreLockedError("/s", "a"); },
            "Another Huelark is using the store \"a\" in /s. Close the other Huelark and try again.", false },
    };
    for (const Case &c : cases) {
        try {
            c.raise();
        } catch (const StoreError &e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
        // With two separate std::runtime_error bases the conversion to std::exception would be
        // ambiguous, this handler would not match, and the exception would escape.
        try {
            c.raise();
        } catch (const std::exception &e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
        // IoError has to come first, because an error with both bases goes to the first handler
        // that fits.
        try {
            c.raise();
        } catch (const IoError &e) {
            EXPECT_TRUE(c.io) << c.what;
            EXPECT_EQ(e.what(), c.message) << c.what;
            EXPECT_NE(e.code(), 0) << c.what;
        } catch (const StoreError &) {
            EXPECT_FALSE(c.io) << c.what;
        }
    }
}

} // namespace
} // namespace huelark
