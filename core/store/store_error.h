#pragma once

#include "core/io/io_error.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace huelark {

// Every failure of the store engine derives from StoreError. Its
// std::runtime_error is virtual, shared with IoError (io/io_error.h), so each
// most derived class below constructs it.
class StoreError : public virtual std::runtime_error {
public:
    explicit StoreError(const std::string &what)
        : std::runtime_error(what)
    { }
    // Copied, never moved: a move through a virtual base may move it twice.
    StoreError(const StoreError &) = default;
    StoreError &operator=(const StoreError &) = default;
};

// A system call on a store file failed; code() is the errno value.
class StoreIoError : public StoreError, public IoError {
public:
    // what() is `what` followed by the system's text for code.
    StoreIoError(const std::string &what, int code);
    // The same failure, met by a helper outside the store.
    explicit StoreIoError(const IoError &cause);
};

// Bytes that passed their checksum but do not form a valid key or value, or a
// record that cannot be encoded.
class StoreFormatError : public StoreError {
public:
    explicit StoreFormatError(const std::string &what)
        : std::runtime_error(what)
        , StoreError(what)
    { }
};

// A value ran past the end of its frame (or a record had no bytes at all).
class NotEnoughBytesError : public StoreFormatError {
public:
    NotEnoughBytesError();
};

// The store was used against its rules: not open, record not in the store,
// a codec id refused, a bad store name.
class StoreUsageError : public StoreError {
public:
    explicit StoreUsageError(const std::string &what)
        : std::runtime_error(what)
        , StoreError(what)
    { }
};

// A position outside 0 .. count - 1.
class StoreRangeError : public StoreUsageError {
public:
    explicit StoreRangeError(const std::string &what)
        : std::runtime_error(what)
        , StoreUsageError(what)
    { }
};

// Opening a store failed. The message names the folder and the store and
// carries the cause; start-up shows it to the user.
class StoreOpenError : public StoreError {
public:
    StoreOpenError(
        const std::filesystem::path &folder, const std::string &storeName, const std::string &cause);
    explicit StoreOpenError(const std::string &message)
        : std::runtime_error(message)
        , StoreError(message)
    { }
};

// Another process holds the store's lock.
class StoreLockedError : public StoreOpenError {
public:
    StoreLockedError(const std::filesystem::path &folder, const std::string &storeName);

private:
    explicit StoreLockedError(const std::string &message);
};

} // namespace huelark
