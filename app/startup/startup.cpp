/*
 * Prepares what the program needs before its services exist, filling the AppContext step by step:
 * the data folder, the preferences, the executors and then the palette store. A folder or store
 * that fails ends the run with a StartupError, which keeps the step and path that its two message
 * texts are made from. Damaged preferences do not stop start-up; they are reported later, once
 * there is a notice queue.
 */
#include "app/startup/startup.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/paths/app_support_dir.h"
#include "core/store/file_system.h"
#include "core/store/store_error.h"

#include <filesystem>

namespace huelark {

StartupError::StartupError(Step step, const QString &what, QString path)
    : std::runtime_error(what.toStdString())
    , m_step(step)
    , m_path(std::move(path))
{ }

QString StartupError::message() const
{
    const QString what = QString::fromStdString(std::runtime_error::what());
    // Store errors already name their folder.
    return m_path.isEmpty() || what.contains(m_path) ? what : what + QStringLiteral(": ") + m_path;
}

// Past the store case, the path tells two failures apart: empty means no folder could be
// determined, otherwise the named folder could not be made or used.
QString StartupError::userMessage() const
{
    if (m_step == Step::PaletteStore)
        return qtTrId("startupPaletteStore").arg(m_path);
    return m_path.isEmpty() ? qtTrId("startupNoDataFolder") : qtTrId("startupDataFolder").arg(m_path);
}

namespace {

std::filesystem::path resolveAppSupportDirectory(const QString &productName)
{
    std::filesystem::path folder = appSupportDirectory(productName.toStdString());
    if (folder.empty())
        throw StartupError(StartupError::Step::AppSupportDirectory,
            QStringLiteral("Unable to get application support directory"), QString());
    std::error_code error;
    // This overload reports failure through error instead of throwing. Its result is also false
    // for a folder that already exists, so it is ignored and is_directory() decides.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw StartupError(StartupError::Step::AppSupportDirectory,
            QStringLiteral("Cannot create the application support directory (%1)")
                .arg(QString::fromStdString(error ? error.message() : "not a folder")),
            QString::fromStdString(folder.string()));
    }
    return folder;
}

} // namespace

void runStartup(AppContext &context, const QString &productName)
{
    const std::filesystem::path folder = resolveAppSupportDirectory(productName);
    // Stored before the later steps, so the folder is known even when one of them fails.
    context.appSupportDirectory = QString::fromStdString(folder.string());
    qCInfo(lcStartup).noquote() << "Application support directory:" << context.appSupportDirectory;

    context.preferences
        = std::make_unique<PreferenceStore>(PreferenceStore::load(folder / PreferenceStore::fileName));

    // Both executors come before the StoreManager, which is given references to them.
    context.uiExecutor = std::make_unique<QueuedExecutor>();
    context.storeWriter = std::make_unique<ThreadExecutor>();
    context.stores
        = std::make_unique<StoreManager>(*context.uiExecutor, *context.storeWriter, posixFileSystem());
    try {
        // The codec is registered between these two calls so that the item type is known when the
        // palette store opens. Only a StoreError becomes a StartupError; other exceptions pass
        // through unchanged.
        context.stores->initStore(folder);
        context.stores->registerRecordCodec(
            PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
        context.paletteItems = context.stores->openStore(paletteStoreName);
    } catch (const StoreError &error) {
        // The message names the folder and, for a held lock, the other Huelark.
        throw StartupError(StartupError::Step::PaletteStore,
            QStringLiteral("Cannot open the palette store. %1").arg(QString::fromStdString(error.what())),
            QString::fromStdString(folder.string()));
    }
}

void noticeDamagedPreferences(const PreferenceStore &preferences, NoticeQueue &notices)
{
    const auto &damage = preferences.damage();
    if (!damage)
        return;
    // An empty keptAside selects the text that names no copy.
    notices.showLong(damage->keptAside.empty()
            ? qtTrId("preferencesResetNotKept")
            : qtTrId("preferencesReset").arg(QString::fromStdString(damage->keptAside.string())));
}

} // namespace huelark
