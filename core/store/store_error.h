#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace huelark {

// Every failure of the store engine derives from StoreError.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A system call on a store file failed; code() is the errno value.
class StoreIoError : public StoreError {
public:
    StoreIoError(const std::string &what, int code);
    int code() const { return m_code; }

private:
    int m_code;
};

// Bytes that passed their checksum but do not form a valid key or value, or a
// record that cannot be encoded.
class StoreFormatError : public StoreError {
public:
    using StoreError::StoreError;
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
    using StoreError::StoreError;
};

// A position outside 0 .. count - 1.
class StoreRangeError : public StoreUsageError {
public:
    using StoreUsageError::StoreUsageError;
};

// Opening a store failed. The message names the folder and the store and
// carries the cause; start-up shows it to the user.
class StoreOpenError : public StoreError {
public:
    StoreOpenError(
        const std::filesystem::path &folder, const std::string &storeName, const std::string &cause);
    explicit StoreOpenError(const std::string &message)
        : StoreError(message)
    { }
};

// Another process holds the store's lock.
class StoreLockedError : public StoreOpenError {
public:
    StoreLockedError(const std::filesystem::path &folder, const std::string &storeName);
};

} // namespace huelark
