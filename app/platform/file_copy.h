#pragma once

#include <QString>

#include <stdexcept>

namespace huelark {

// what() names the file and the system's reason.
class FileCopyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Copies the regular file `from` (never through a link) to `to`: the bytes go
// to a new file beside `to` that then takes its name, so a link found at `to`
// is replaced, not written through, and a failed copy leaves `to` as it was.
// The copy is readable by everyone, writable by its owner. Copying a file
// onto itself does nothing. Throws FileCopyError.
void copyFileReplacingLinks(const QString &from, const QString &to);

} // namespace huelark
