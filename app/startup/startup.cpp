#include "startup/startup.h"

#include "log/log_categories.h"
#include "models/palette_item.h"
#include "models/palette_item_adapter.h"
#include "paths/app_support_dir.h"
#include "store/file_system.h"
#include "store/store_error.h"

#include <filesystem>

namespace huelark {

StartupError::StartupError(const QString &what, QString path)
    : std::runtime_error(what.toStdString())
    , m_path(std::move(path))
{ }

QString StartupError::message() const
{
    const QString what = QString::fromStdString(std::runtime_error::what());
    // Store errors already name their folder.
    return m_path.isEmpty() || what.contains(m_path) ? what : what + QStringLiteral(": ") + m_path;
}

namespace {

std::filesystem::path resolveAppSupportDirectory(const QString &productName)
{
    const std::filesystem::path folder = appSupportDirectory(productName.toStdString());
    if (folder.empty())
        throw StartupError(QStringLiteral("Unable to get application support directory"), QString());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw StartupError(QStringLiteral("Cannot create the application support directory (%1)")
                               .arg(QString::fromStdString(error ? error.message() : "not a folder")),
            QString::fromStdString(folder.string()));
    }
    return folder;
}

} // namespace

AppContext runStartup(const QString &productName)
{
    AppContext context;
    const std::filesystem::path folder = resolveAppSupportDirectory(productName);
    context.appSupportDirectory = QString::fromStdString(folder.string());
    qCInfo(lcStartup).noquote() << "Application support directory:" << context.appSupportDirectory;

    const std::filesystem::path preferenceFile = folder / PreferenceStore::fileName;
    try {
        context.preferences = std::make_unique<PreferenceStore>(PreferenceStore::load(preferenceFile));
    } catch (const PreferenceError &error) {
        throw StartupError(
            QStringLiteral("Cannot load the preferences (%1)").arg(QString::fromStdString(error.what())),
            QString::fromStdString(preferenceFile.string()));
    }

    context.uiExecutor = std::make_unique<QueuedExecutor>();
    context.storeWriter = std::make_unique<ThreadExecutor>();
    context.stores
        = std::make_unique<StoreManager>(*context.uiExecutor, *context.storeWriter, posixFileSystem());
    try {
        context.stores->initStore(folder);
        context.stores->registerRecordCodec(
            PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
        context.paletteItems = context.stores->openStore(paletteStoreName);
    } catch (const StoreError &error) {
        // The message names the folder and, for a held lock, the other Huelark.
        throw StartupError(
            QStringLiteral("Cannot open the palette store. %1").arg(QString::fromStdString(error.what())),
            QString::fromStdString(folder.string()));
    }
    return context;
}

} // namespace huelark
