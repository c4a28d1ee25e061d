/*
 * Builds the store errors whose constructors do more than pass a message on. Since
 * std::runtime_error is a virtual base, the most derived class must construct it itself; the
 * message is therefore put together first and handed to a delegated constructor that gives the
 * same text to every base.
 */
#include "core/store/store_error.h"

namespace huelark {

StoreIoError::StoreIoError(const std::string &what, int code)
    : StoreIoError(IoError(systemErrorMessage(what, code), code))
{ }

// When an object of this class is built, the std::runtime_error initializers inside StoreError and
// IoError are skipped, so only the first one here sets what().
StoreIoError::StoreIoError(const IoError &cause)
    : std::runtime_error(cause.what())
    , StoreError(cause.what())
    , IoError(cause.what(), cause.code())
{ }

NotEnoughBytesError::NotEnoughBytesError()
    : std::runtime_error("Not enough bytes available.")
    , StoreFormatError("Not enough bytes available.")
{ }

StoreOpenError::StoreOpenError(
    const std::filesystem::path &folder, const std::string &storeName, const std::string &cause)
    : StoreOpenError("Cannot open the store \"" + storeName + "\" in " + folder.string() + ": " + cause)
{ }

StoreLockedError::StoreLockedError(const std::filesystem::path &folder, const std::string &storeName)
    : StoreLockedError("Another Huelark is using the store \"" + storeName + "\" in " + folder.string()
        + ". Close the other Huelark and try again.")
{ }

StoreLockedError::StoreLockedError(const std::string &message)
    : std::runtime_error(message)
    , StoreOpenError(message)
{ }

} // namespace huelark
