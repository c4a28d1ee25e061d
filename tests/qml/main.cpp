// Runs the tst_*.qml cases against the real module and services, with the
// preferences and the palette store in a private folder, English texts to
// start with, and fakes in place of the desktop's clipboard, color scheme,
// capture, PDF writer and share facility.
#include "color/hex.h"
#include "exchange/exchange_reader.h"
#include "l10n/translation_switcher.h"
#include "log/log_categories.h"
#include "models/uuid_v4.h"
#include "platform/fake_pdf_writer.h"
#include "platform/fake_share_service.h"
#include "platform/fake_sheet_capture.h"
#include "platform/platform_services.h"
#include "prefs/preference_store.h"
#include "startup/app_services.h"
#include "test_palette_store.h"
#include "theme/bundled_fonts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

// The palette store as the cases see it (singleton TestStore of the module
// HuelarkTest): what it holds, and a way to make its next write fail.
class TestStore : public QObject {
    Q_OBJECT

public:
    explicit TestStore(huelark::test::TestPaletteStore &store)
        : m_store(store)
    { }

    // Every saved palette in key order: { key, id, name, hasName, jsonData, flagged }.
    Q_INVOKABLE QVariantList palettes() const
    {
        QVariantList palettes;
        for (const auto &item : m_store.items()) {
            palettes.append(QVariantMap { { "key", int(std::get<std::uint32_t>(*item->key())) },
                { "id", QString::fromStdString(item->id()) },
                { "name", QString::fromStdString(item->name().value_or("")) },
                { "hasName", item->name().has_value() },
                { "jsonData", QString::fromStdString(item->jsonData()) }, { "flagged", item->flagged() } });
        }
        return palettes;
    }

    // Saves a palette created now, without a name when `name` is null or
    // undefined; returns its key.
    Q_INVOKABLE int add(const QVariant &name, const QString &jsonData)
    {
        const auto item = std::make_shared<huelark::PaletteItem>(huelark::generateUuidV4(),
            huelark::DateTime { QDateTime::currentMSecsSinceEpoch() * 1000, false }, false,
            name.isNull() || !name.isValid() ? std::nullopt : std::optional(name.toString().toStdString()),
            jsonData.toStdString());
        return int(m_store.store()->appendRecord(item));
    }

    // Deletes every palette.
    Q_INVOKABLE void clear()
    {
        for (const auto &item : m_store.items())
            m_store.store()->deleteRecord(item);
    }

    // No write on its way.
    Q_INVOKABLE bool settled() const { return !m_store.store()->hasPendingWrites(); }

    // The next write finds the disk full.
    Q_INVOKABLE void failNextWrite()
    {
        m_store.files().inject(huelark::test::FaultyFileSystem::Fault::NoSpace);
    }

private:
    huelark::test::TestPaletteStore &m_store;
};

// The preference file as the cases see it (singleton TestPreferences of the
// module HuelarkTest): every change rewrites the whole file, so a file that
// is gone stays gone until something is written.
class TestPreferences : public QObject {
    Q_OBJECT

public:
    explicit TestPreferences(QString file)
        : m_file(std::move(file))
    { }

    Q_INVOKABLE bool exists() const { return QFile::exists(m_file); }
    Q_INVOKABLE void remove() const { QFile::remove(m_file); }
    // The stored members, or an empty object without a file.
    Q_INVOKABLE QVariantMap members() const
    {
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    }

private:
    QString m_file;
};

// The share flow's fakes as the cases drive them (singleton TestShare of the
// module HuelarkTest): captures that fail, PDF writing held mid-way, and the
// shares handed to the facility.
class TestShare : public QObject {
    Q_OBJECT

public:
    explicit TestShare(huelark::AppServices &services)
        : m_services(services)
    { }

    Q_INVOKABLE void setCaptureFailing(bool failing) { capture().setFailing(failing); }
    // Every PDF write waits for releasePdf().
    Q_INVOKABLE void holdPdf() { pdfWriter().hold(); }
    Q_INVOKABLE void releasePdf() { pdfWriter().release(); }
    Q_INVOKABLE int shareCount() const { return int(shareService().shares().size()); }
    Q_INVOKABLE QString lastMessage() const { return shareService().shares().constLast().second; }
    Q_INVOKABLE QString lastPath() const { return shareService().shares().constLast().first; }
    Q_INVOKABLE void finishShare() { shareService().finish(); }
    // What the fake writer put in the last shared file: its marker line, then
    // each page's size ("1320x14400 1320x900").
    Q_INVOKABLE QString lastPdf() const
    {
        QFile file(lastPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    Q_INVOKABLE void failShare(const QString &reason) { shareService().fail(reason); }

private:
    huelark::FakeSheetCapture &capture()
    {
        return static_cast<huelark::FakeSheetCapture &>(m_services.sheetCapture());
    }
    huelark::FakePdfWriter &pdfWriter()
    {
        return const_cast<huelark::FakePdfWriter &>(
            static_cast<const huelark::FakePdfWriter &>(*m_services.pdfWriter()));
    }
    huelark::FakeShareService &shareService() const
    {
        return static_cast<huelark::FakeShareService &>(m_services.shareService());
    }

    huelark::AppServices &m_services;
};

// Files the cases export to and import from (singleton TestFiles of the
// module HuelarkTest), in a folder of the run's own; names are relative to it.
class TestFiles : public QObject {
    Q_OBJECT

public:
    explicit TestFiles(QString folder)
        : m_folder(std::move(folder))
    { }

    Q_INVOKABLE QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }
    Q_INVOKABLE void remove(const QString &name) const { QFile::remove(path(name)); }
    // Removes every file, so each case starts from an empty folder.
    Q_INVOKABLE void clear() const
    {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }
    Q_INVOKABLE QStringList names() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden); }
    Q_INVOKABLE void write(const QString &name, const QString &text) const
    {
        writeBytes(name, text.toUtf8());
    }
    // `size` bytes of hex codes, "#000000" and a newline over and over.
    Q_INVOKABLE void writeSized(const QString &name, int size) const
    {
        QByteArray bytes = QByteArray("#000000\n").repeated(size / 8 + 1);
        bytes.truncate(size);
        writeBytes(name, bytes);
    }
    // The file as UTF-8 text (an .ase file still starts with its magic).
    Q_INVOKABLE QString read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The palette our own reader finds in the file: { name, colors: ["#rrggbb"],
    // names }, or { error }.
    Q_INVOKABLE QVariantMap readPalette(const QString &name) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return { { "error", file.errorString() } };
        const QByteArray bytes = file.readAll();
        try {
            const auto palette = huelark::readExchangeFile(
                std::string_view(bytes.constData(), std::size_t(bytes.size())), "fallback");
            QStringList colors;
            QStringList names;
            for (const auto &color : palette.colors) {
                colors.append(QString::fromStdString(huelark::hexCodeLower(color.color)));
                names.append(QString::fromStdString(color.name));
            }
            return { { "name", QString::fromStdString(palette.name) }, { "colors", colors },
                { "names", names } };
        } catch (const std::exception &error) {
            return { { "error", QString::fromUtf8(error.what()) } };
        }
    }

private:
    QString path(const QString &name) const { return m_folder + QLatin1Char('/') + name; }
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("Cannot write the test file %s", qPrintable(path(name)));
    }

    QString m_folder;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        huelark::connectCoreLogToQt();
        huelark::loadBundledFonts();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // Shared PDFs go to a private runtime folder of the run's own.
        const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString preferencesFile = m_folder.filePath(QStringLiteral("preferences.json"));
        m_preferences = std::make_unique<huelark::PreferenceStore>(
            huelark::PreferenceStore::load(preferencesFile.toStdString()));
        m_testPreferences = std::make_unique<TestPreferences>(preferencesFile);
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestPreferences", m_testPreferences.get());
        m_translations = std::make_unique<huelark::TranslationSwitcher>(nullptr);
        m_translations->apply(QStringLiteral("en"));
        m_store
            = std::make_unique<huelark::test::TestPaletteStore>(m_folder.filePath(QStringLiteral("store")));
        m_testStore = std::make_unique<TestStore>(*m_store);
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestStore", m_testStore.get());
        m_services = std::make_unique<huelark::AppServices>(
            *m_preferences, *m_translations, huelark::PlatformServices::fakes(), m_store->store());
        m_testShare = std::make_unique<TestShare>(*m_services);
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestShare", m_testShare.get());
        m_testFiles = std::make_unique<TestFiles>(m_folder.filePath(QStringLiteral("files")));
        m_testFiles->clear();
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestFiles", m_testFiles.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_translations->setEngine(engine);
        // Notices left by the previous file (and their actions, which belong
        // to its engine) must not reach this one.
        while (m_services->notices().showing())
            m_services->notices().dismiss();
    }

    void cleanupTestCase() { m_translations->setEngine(nullptr); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<huelark::PreferenceStore> m_preferences;
    std::unique_ptr<TestPreferences> m_testPreferences;
    std::unique_ptr<huelark::TranslationSwitcher> m_translations;
    std::unique_ptr<huelark::test::TestPaletteStore> m_store;
    std::unique_ptr<TestStore> m_testStore;
    std::unique_ptr<huelark::AppServices> m_services;
    std::unique_ptr<TestShare> m_testShare;
    std::unique_ptr<TestFiles> m_testFiles;
};

QUICK_TEST_MAIN_WITH_SETUP(huelark, Setup)

#include "main.moc"
