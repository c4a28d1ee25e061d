#pragma once

#include "core/io/unique_fd.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace huelark {

// what() is a sentence for the user, naming the file or folder.
class ShareFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder for files handed to other programs, one only this user can
// reach (the shared temporary folder would let another user plant a link):
// "huelark" in $XDG_RUNTIME_DIR, or "share" in the application-support folder
// where there is no runtime folder. Created 0700 when missing; throws
// ShareFileError when it is a link, not ours, or open to anyone else.
QString privateShareFolder();

// A file in the private share folder being written, emptied when opened.
// Until commit() it is removed again when dropped, so a write that failed
// (a full disk) leaves nothing behind to fill the folder. All members throw
// ShareFileError. Used from one thread at a time (any thread).
class PrivateShareFile {
public:
    // Opens `name` in `folder` (a folder privateShareFolder() accepts),
    // creating it 0600 when missing. A link or anything but a plain file of
    // ours under that name is refused, never followed.
    PrivateShareFile(const QString &folder, const QString &name);
    ~PrivateShareFile();
    PrivateShareFile(const PrivateShareFile &) = delete;
    PrivateShareFile &operator=(const PrivateShareFile &) = delete;

    QString path() const { return m_path; }

    // Appends, buffered.
    void write(const char *data, std::size_t size);
    // Writes what is buffered and closes the file, which then stays.
    void commit();

private:
    void writeOut(const char *data, std::size_t size);

    QString m_path;
    QByteArray m_name;
    std::optional<UniqueFd> m_folder;
    std::optional<UniqueFd> m_file;
    QByteArray m_buffer;
    std::uint64_t m_written = 0;
    bool m_committed = false;
};

} // namespace huelark
