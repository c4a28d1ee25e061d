#pragma once

#include "core/prefs/preference_store.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace huelark::test {

// A preference file in a temporary folder of its own, for tests of what
// reads and writes it.
class PreferenceFile {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("preferences.json")); }

    // A store loaded from a file holding content; a null content means no file.
    std::unique_ptr<PreferenceStore> storeWith(const QByteArray &content) const
    {
        QFile::remove(path());
        if (!content.isNull()) {
            QFile file(path());
            file.open(QIODevice::WriteOnly);
            file.write(content);
        }
        return std::make_unique<PreferenceStore>(PreferenceStore::load(path().toStdString()));
    }

    // The file's bytes; empty without a file.
    QByteArray content() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace huelark::test
