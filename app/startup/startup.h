#pragma once

#include "app/runtime/queued_executor.h"
#include "core/prefs/preference_store.h"
#include "core/store/store.h"
#include "core/store/store_manager.h"
#include "core/store/thread_executor.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace huelark {

class NoticeQueue;

// Start-up could not finish: at which step, what failed, and the path
// involved (may be empty).
class StartupError : public std::runtime_error {
public:
    enum class Step { AppSupportDirectory, PaletteStore };

    StartupError(Step step, const QString &what, QString path);
    Step step() const { return m_step; }
    const QString &path() const { return m_path; }
    // "what: path", or just "what" when it names the path already: the line
    // for the log and the details of the error window.
    QString message() const;
    // What the user is told, in the language in effect.
    QString userMessage() const;

private:
    Step m_step;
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
// folder name, loads the preference file into memory (a damaged one is kept
// aside and defaults are used), then opens the palette store in that folder
// with the PaletteItem codec registered. Each step waits for the one before
// and fills its part of the context; the first failure ends start-up with
// StartupError, leaving what was done so far in the context.
void runStartup(AppContext &context, const QString &productName = QStringLiteral("Huelark"));

// Tells the user, once notices show, that damaged preferences were reset and
// where the damaged copy was kept. Nothing when the preferences were sound.
void noticeDamagedPreferences(const PreferenceStore &preferences, NoticeQueue &notices);

} // namespace huelark
