#pragma once

#include "platform/queued_executor.h"
#include "prefs/preference_store.h"
#include "store/store.h"
#include "store/store_manager.h"
#include "store/thread_executor.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace huelark {

// Start-up could not finish: what failed, and the path involved (may be empty).
class StartupError : public std::runtime_error {
public:
    StartupError(const QString &what, QString path);
    const QString &path() const { return m_path; }
    // "what: path", or just "what" when it names the path already: the line
    // for the log and the error window.
    QString message() const;

private:
    QString m_path;
};

// What start-up prepared for the rest of the run. Members are released in
// reverse order: the stores before the executors they post to.
struct AppContext {
    QString appSupportDirectory;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<QueuedExecutor> uiExecutor;
    std::unique_ptr<ThreadExecutor> storeWriter;
    std::unique_ptr<StoreManager> stores;
    std::shared_ptr<Store> paletteItems;
};

// Resolves (and creates) the application-support directory under the given
// folder name, loads the preference file into memory, then opens the palette
// store in that folder with the PaletteItem codec registered. Each step waits
// for the one before; the first failure ends start-up with StartupError.
AppContext runStartup(const QString &productName = QStringLiteral("Huelark"));

} // namespace huelark
