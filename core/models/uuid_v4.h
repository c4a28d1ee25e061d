#pragma once

#include <string>

namespace huelark {

// A random version-4 UUID (RFC 4122) in its 36-character lower-case text form,
// e.g. "3f2b8c1e-9a4d-4e7b-8f21-5c6d7e8f9a0b".
std::string generateUuidV4();

} // namespace huelark
