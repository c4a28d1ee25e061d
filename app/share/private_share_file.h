#pragma once

#include <QByteArray>
#include <QString>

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

// Replaces the content of `name` in `folder` (a folder privateShareFolder()
// accepts) with `bytes`, creating it 0600 when missing, and returns its path.
// A link or anything but a plain file of ours under that name is refused,
// never followed. Throws ShareFileError. Safe on any thread.
QString writePrivateShareFile(const QString &folder, const QString &name, const QByteArray &bytes);

} // namespace huelark
