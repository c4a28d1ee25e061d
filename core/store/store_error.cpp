/*
 * Builds the messages of the store's exceptions, so that code throwing them passes only the facts.
 */
#include "store/store_error.h"

#include <cstring>

namespace huelark {

// The system's text for the errno value is appended: "read failed" with ENOENT becomes "read
// failed: No such file or directory" on Linux.
StoreIoError::StoreIoError(const std::string &what, int code)
    : StoreError(what + ": " + std::strerror(code))
    , m_code(code)
{ }

NotEnoughBytesError::NotEnoughBytesError()
    : StoreFormatError("Not enough bytes available.")
{ }

StoreOpenError::StoreOpenError(
    const std::filesystem::path &folder, const std::string &storeName, const std::string &cause)
    : StoreError("Cannot open the store \"" + storeName + "\" in " + folder.string() + ": " + cause)
{ }

StoreLockedError::StoreLockedError(const std::filesystem::path &folder, const std::string &storeName)
    : StoreOpenError("Another Huelark is using the store \"" + storeName + "\" in " + folder.string()
        + ". Close the other Huelark and try again.")
{ }

} // namespace huelark
