// Runs the tst_*.qml cases against the real module and services, with the
// preferences and the palette store in a private folder, English texts to
// start with, and fakes in place of the desktop's clipboard, color scheme,
// capture, PDF writer and share facility.
#include "app/language/translation_switcher.h"
#include "app/log/log_categories.h"
#include "app/platform/platform_services.h"
#include "app/platform/share_sheet_model.h"
#include "app/startup/app_services.h"
#include "app/theme/bundled_fonts.h"
#include "core/color/hex.h"
#include "core/exchange/exchange_reader.h"
#include "core/prefs/preference_store.h"
#include "core/store/file_system.h"
#include "core/store/store_inspection.h"
#include "fake_pdf_writer.h"
#include "fake_platform_services.h"
#include "fake_share_service.h"
#include "fake_sheet_capture.h"
#include "manual_clock.h"
#include "test_palette_store.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

#include <memory>

#include <sys/stat.h>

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
        const auto item = huelark::PaletteItem::createNew(
            name.isNull() || !name.isValid() ? std::nullopt : std::optional(name.toString().toStdString()),
            jsonData.toStdString());
        return int(m_store.store()->appendRecord(item));
    }

    // The palettes as the next start reads them from the file, in key order:
    // { key, name, flagged }. Nothing of the open store's memory is used.
    Q_INVOKABLE QVariantList palettesOnFile() const
    {
        const auto &store = *m_store.store();
        const auto inspection
            = huelark::inspectStore(*huelark::posixFileSystem(), store.files(), store.codecs());
        QVariantList palettes;
        inspection.log.records.forEach([&](const huelark::StoreKey &key, const auto &record) {
            const auto &item = static_cast<const huelark::PaletteItem &>(*record);
            palettes.append(QVariantMap { { "key", int(std::get<std::uint32_t>(key)) },
                { "name", QString::fromStdString(item.name().value_or("")) },
                { "flagged", item.flagged() } });
        });
        return palettes;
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
    TestShare(huelark::SharingServices &sharing, huelark::Clipboard &clipboard)
        : m_sharing(sharing)
        , m_clipboard(clipboard)
    { }

    Q_INVOKABLE void setCaptureFailing(bool failing) { capture().setFailing(failing); }
    // Every PDF write waits for releasePdf().
    Q_INVOKABLE void holdPdf() { pdfWriter().hold(); }
    Q_INVOKABLE void releasePdf() { pdfWriter().release(); }
    Q_INVOKABLE int shareCount() const { return int(shareService().shares().size()); }
    Q_INVOKABLE QString lastMessage() const { return shareService().shares().constLast().second; }
    Q_INVOKABLE QString lastPath() const { return shareService().shares().constLast().first; }
    Q_INVOKABLE QString lastCopyName() const { return shareService().copyNames().constLast(); }
    Q_INVOKABLE void finishShare() { shareService().finish(); }
    // What the fake writer put in the last shared file: its marker line, then
    // each page's size ("1320x14400 1320x900").
    Q_INVOKABLE QString lastPdf() const
    {
        QFile file(lastPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    Q_INVOKABLE void failShare(const QString &reason) { shareService().fail(reason); }
    // A share sheet of our own for `path` and `message`, on no bus, as the
    // desktop share service would open it.
    Q_INVOKABLE huelark::ShareSheetModel *openSheet(
        const QString &path, const QString &message, const QString &copyName = QStringLiteral("palette.pdf"))
    {
        auto *sheet = new huelark::ShareSheetModel(path, message, copyName, m_clipboard,
            QDBusConnection(QStringLiteral("huelark-test-no-bus")), huelark::ShareSheetModel::defaultTimeout,
            this);
        return sheet;
    }

private:
    huelark::FakeSheetCapture &capture()
    {
        return static_cast<huelark::FakeSheetCapture &>(m_sharing.capture());
    }
    huelark::FakePdfWriter &pdfWriter()
    {
        return const_cast<huelark::FakePdfWriter &>(
            static_cast<const huelark::FakePdfWriter &>(*m_sharing.pdfWriter()));
    }
    huelark::FakeShareService &shareService() const
    {
        return static_cast<huelark::FakeShareService &>(m_sharing.shareService());
    }

    huelark::SharingServices &m_sharing;
    huelark::Clipboard &m_clipboard;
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
    Q_INVOKABLE bool makeFolder(const QString &name) const { return QDir().mkpath(path(name)); }
    Q_INVOKABLE void write(const QString &name, const QString &text) const
    {
        writeBytes(name, text.toUtf8());
    }
    // A PNG of one color, `size` pixels square.
    Q_INVOKABLE void writeImage(const QString &name, int size) const
    {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!image.save(path(name), "PNG"))
            qFatal("Cannot write the test image %s", qPrintable(path(name)));
    }
    Q_INVOKABLE QString path(const QString &name) const { return m_folder + QLatin1Char('/') + name; }
    // `size` bytes of hex codes, "#000000" and a newline over and over.
    Q_INVOKABLE void writeSized(const QString &name, int size) const
    {
        QByteArray bytes = QByteArray("#000000\n").repeated(size / 8 + 1);
        bytes.truncate(size);
        writeBytes(name, bytes);
    }
    // Files that are not regular: a FIFO, and a link to `target`.
    Q_INVOKABLE bool makeFifo(const QString &name) const
    {
        return ::mkfifo(QFile::encodeName(path(name)).constData(), 0600) == 0;
    }
    Q_INVOKABLE bool link(const QString &name, const QString &target) const
    {
        return QFile::link(target, path(name));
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
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("Cannot write the test file %s", qPrintable(path(name)));
    }

    QString m_folder;
};

// A web server on 127.0.0.1 that a name in a file could point at (singleton
// TestHttp of the module HuelarkTest): it answers every request with a small
// PNG and keeps the path of each, so a case sees whether anything asked.
class TestHttp : public QObject {
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)

public:
    TestHttp()
    {
        // Straight to us, whatever proxy the environment names.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            qFatal("Cannot listen on 127.0.0.1: %s", qPrintable(m_server.errorString()));
        connect(&m_server, &QTcpServer::newConnection, this, &TestHttp::accept);
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(Qt::black);
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }

    int port() const { return m_server.serverPort(); }
    // One entry per connection: the requested path, or "" before it said.
    Q_INVOKABLE QStringList requests() const { return m_requests; }
    Q_INVOKABLE void clear() { m_requests.clear(); }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            const qsizetype index = m_requests.size();
            m_requests.append(QString());
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, index] {
                if (!socket->canReadLine())
                    return;
                // "GET /t.png HTTP/1.1"
                const QList<QByteArray> words = socket->readLine().split(' ');
                if (index < m_requests.size() && words.size() > 1)
                    m_requests[index] = QString::fromLatin1(words[1]);
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(m_png.size()) + "\r\n\r\n" + m_png);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
    QByteArray m_png;
    QStringList m_requests;
};

// The scene as the cases inspect it (singleton TestItems of the module
// HuelarkTest).
class TestItems : public QObject {
    Q_OBJECT

public:
    // Every visible text item at or under `root`, popups' included when
    // `root` is the window's content: { className, objectName, text,
    // textFormat }. Controls' own labels count too.
    Q_INVOKABLE QVariantList texts(QQuickItem *root) const
    {
        QVariantList texts;
        collect(root, texts);
        return texts;
    }

private:
    static bool isText(const QObject *object)
    {
        for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
            const QByteArrayView name(type->className());
            if (name == "QQuickText" || name == "QQuickTextEdit")
                return true;
        }
        return false;
    }

    static void collect(QQuickItem *item, QVariantList &texts)
    {
        if (!item || !item->isVisible())
            return;
        if (isText(item))
            texts.append(QVariantMap { { "className", QString::fromLatin1(item->metaObject()->className()) },
                { "objectName", item->objectName() }, { "text", item->property("text") },
                { "textFormat", item->property("textFormat").toInt() } });
        for (QQuickItem *child : item->childItems())
            collect(child, texts);
    }
};

// What is under way, brought to its end (singleton TestEvents of the module
// HuelarkTest), so a case can check that something did not happen without
// sleeping first.
class TestEvents : public QObject {
    Q_OBJECT

public:
    explicit TestEvents(huelark::WorkerExecutor &worker)
        : m_worker(worker)
    { }

    // Runs the worker's jobs out and delivers the events and queued calls
    // posted to this thread (their results, the store's file work, the
    // changes it announces), and those these post, until none is left.
    // Timers and the window system's events are not waited for. Not while
    // TestShare holds a PDF write: that job waits for releasePdf().
    Q_INVOKABLE void settle()
    {
        QCoreApplication::instance()->installEventFilter(this);
        do {
            m_worker.waitForDone();
            m_delivered = 0;
            // One pass delivers only what was posted before it began.
            QCoreApplication::sendPostedEvents();
        } while (m_delivered > 0);
        QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++m_delivered;
        return false;
    }

private:
    huelark::WorkerExecutor &m_worker;
    int m_delivered = 0;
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
            *m_preferences, *m_translations, huelark::test::fakePlatformServices(), m_store->store());
        qmlRegisterSingletonInstance(
            "HuelarkTest", 1, 0, "TestClock", static_cast<huelark::ManualClock *>(&m_services->clock()));
        m_testEvents = std::make_unique<TestEvents>(m_services->worker());
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestEvents", m_testEvents.get());
        m_testShare = std::make_unique<TestShare>(m_services->sharing(), m_services->clipboard());
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestShare", m_testShare.get());
        m_testFiles = std::make_unique<TestFiles>(m_folder.filePath(QStringLiteral("files")));
        m_testFiles->clear();
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestFiles", m_testFiles.get());
        m_testHttp = std::make_unique<TestHttp>();
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestHttp", m_testHttp.get());
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestItems", &m_testItems);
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
    std::unique_ptr<TestEvents> m_testEvents;
    std::unique_ptr<TestShare> m_testShare;
    std::unique_ptr<TestFiles> m_testFiles;
    std::unique_ptr<TestHttp> m_testHttp;
    TestItems m_testItems;
};

QUICK_TEST_MAIN_WITH_SETUP(huelark, Setup)

#include "main.moc"
