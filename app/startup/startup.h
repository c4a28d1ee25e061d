#pragma once

#include "prefs/preference_store.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace huelark {

// Start-up could not finish: what failed, and the path involved (may be empty).
class StartupError : public std::runtime_error {
public:
    StartupError(const QString &what, QString path);
    const QString &path() const { return m_path; }
    // "what: path" or just "what" — the line for the log and the error window.
    QString message() const;

private:
    QString m_path;
};

// What start-up prepared for the rest of the run.
struct AppContext {
    QString appSupportDirectory;
    std::unique_ptr<PreferenceStore> preferences;
};

// Resolves (and creates) the application-support directory under the given
// folder name, then loads the preference file into memory. Each step waits for
// the one before; the first failure ends start-up with StartupError.
AppContext runStartup(const QString &productName = QStringLiteral("Huelark"));

} // namespace huelark
