// Our own share sheet on Linux: each action against fake desktop services on
// a private bus (the portal's Email, a file manager), what is offered when
// they are absent or there is no bus at all, and the sheet's window.
#include "app/language/translation_switcher.h"
#include "app/platform/desktop_share_service.h"
#include "app/platform/system_clipboard.h"
#include "app/startup/app_services.h"
#include "core/prefs/preference_store.h"
#include "environment_guard.h"
#include "fake_clipboard.h"
#include "fake_platform_services.h"
#include "private_session_bus.h"

#include <QClipboard>
#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

// The QML modules are linked in statically, so their plugins need an explicit reference. Without
// it the linker may drop them, and the imports of Huelark and Huelark.Services in theSheetWindow()
// would fail.
Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

using namespace huelark;

namespace {

// How a fake treats a call it has already recorded: a normal return, a D-Bus error, or silence
// until the caller's own timeout. Silence is only acted out by the e-mail portal; FakeFileManager
// returns normally for Never.
enum class Answer { Reply, Error, Never };

// The desktop portal's Email: keeps what it was asked to compose.
class FakeEmailPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")
    Q_PROPERTY(uint version READ version)

public:
    FakeEmailPortal(QDBusConnection bus, Answer answer)
        : m_bus(std::move(bus))
        , m_answer(answer)
    {
        // The object goes on the bus before the name is claimed, so a client that sees the name
        // can already call it. Exporting the properties as well is what makes version readable
        // over the bus.
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
        m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    // One bus serves the whole test run, so a name left behind could make a later row such as
    // "neither" find a portal.
    ~FakeEmailPortal() override { m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")); }

    uint version() const { return 4; }

    int calls = 0;
    QString body;
    QByteArray attachment;

public slots:
    // Qt derives the D-Bus signature from these parameter types, so changing one changes which
    // calls reach the slot. The request is recorded before the answer is chosen, so the fields are
    // filled even when the call is refused or left unanswered.
    QDBusObjectPath ComposeEmail(const QString &parentWindow, const QVariantMap &options)
    {
        Q_UNUSED(parentWindow)
        ++calls;
        body = options.value(QStringLiteral("body")).toString();
        QList<QDBusUnixFileDescriptor> files;
        // An array nested in a variant map arrives undecoded, as a QDBusArgument, and has to be
        // streamed out into a typed list.
        options.value(QStringLiteral("attachment_fds")).value<QDBusArgument>() >> files;
        if (files.size() == 1) {
            // The buffer starts at 1 MiB and is cut to the number of bytes read, 18 for the test's
            // palette file. pread() from offset 0 reads the start of the file wherever the sender
            // left the shared file position, and a failed read gives an empty array.
            attachment.resize(1 << 20);
            const ssize_t got
                = ::pread(files.front().fileDescriptor(), attachment.data(), attachment.size(), 0);
            attachment.resize(got < 0 ? 0 : got);
        }
        // Sending the error also marks the call as answered, so the object path returned below is
        // not sent after it.
        if (m_answer == Answer::Error)
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Not allowed"));
        // This holds back the automatic reply, and nothing sends one later, so the caller runs
        // into its timeout.
        if (m_answer == Answer::Never)
            setDelayedReply(true);
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1/t"));
    }

private:
    QDBusConnection m_bus;
    Answer m_answer;
};

// A file manager: keeps the items it was asked to show.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    FakeFileManager(QDBusConnection bus, Answer answer)
        : m_bus(std::move(bus))
        , m_answer(answer)
    {
        // As with the portal, the object is there before the name is. This fake has no properties,
        // so exporting the slots is enough.
        m_bus.registerObject(
            QStringLiteral("/org/freedesktop/FileManager1"), this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(QStringLiteral("org.freedesktop.FileManager1"));
    }
    ~FakeFileManager() override { m_bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1")); }

    QStringList shown;

public slots:
    // The URIs are kept before any error goes out. With no return value, a normal return sends an
    // empty reply, which tells the caller that the call succeeded.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        shown = uris;
        if (m_answer == Answer::Error)
            sendErrorReply(QDBusError::Failed, QStringLiteral("No such folder"));
    }

private:
    QDBusConnection m_bus;
    Answer m_answer;
};

// Stands in for the desktop's default viewer.
class ViewerSpy : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by method name with a single QUrl, so this has to remain
    // a slot called "open" with that parameter.
    void open(const QUrl &url) { opened.append(url); }
};

// A file that cannot be opened gives the same result as an empty one. The tests compare with text
// that is not empty, so a missing file fails them.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An upper limit, not a delay: with fakes that reply, the tests go on as soon as the answer
// arrives.
constexpr std::chrono::milliseconds answerTimeout { 5000 };

} // namespace

// The bus is started once and shared by all tests, while the folder and the palette file are made
// anew for each test and each data row. Fakes and services are local to a test function and talk
// over separate connections, like separate programs on a desktop.
class TestShareService : public QObject {
    Q_OBJECT

    PrivateSessionBus m_bus;
    std::unique_ptr<TranslationSwitcher> m_translations;
    int m_connections = 0;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_file;
    FakeClipboard m_clipboard;

    // The counter gives every connection a name of its own, c1, c2 and so on, so a fake and the
    // service under test do not share one.
    QDBusConnection connect() { return m_bus.connect(QStringLiteral("c%1").arg(++m_connections)); }

    // Shares the file and waits until the sheet knows what the desktop offers.
    ShareSheetModel *openSheet(DesktopShareService &service)
    {
        // The apostrophe and the double space are there to be compared later: the text has to
        // reach the e-mail body and the window unchanged. The suggested copy name differs from the
        // file's own name, so a mix-up of the two shows.
        service.share(m_file, QStringLiteral("Here's the palette I created:  My Blues!"),
            QStringLiteral("my-blues.pdf"));
        ShareSheetModel *sheet = service.sheet();
        // A null sheet skips the wait and is returned as it is. If the desktop has not answered
        // within qWaitFor's default five seconds the result is null too, so callers need only one
        // check.
        if (sheet && !QTest::qWaitFor([sheet] { return sheet->desktopAnswered(); }))
            return nullptr;
        return sheet;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class, including those that need no
        // bus.
        if (!m_bus.start())
            QSKIP("dbus-daemon is not installed");
        // The failure reasons are compared as English texts, so the language is set before any
        // test runs.
        m_translations = std::make_unique<TranslationSwitcher>(nullptr);
        m_translations->apply(QStringLiteral("en"));
    }

    void init()
    {
        // Replacing the pointer deletes the previous test's folder with its contents. savesACopy()
        // counts the files in the folder and relies on starting with palette.pdf alone.
        m_folder = std::make_unique<QTemporaryDir>();
        m_file = m_folder->filePath(QStringLiteral("palette.pdf"));
        // The file is closed, and so flushed, when init() returns, before a test reads it.
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.5 a palette");
    }

    void offersWhatTheDesktopHas_data()
    {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<bool>("fileManager");
        QTest::newRow("both") << true << true;
        QTest::newRow("portal only") << true << false;
        QTest::newRow("file manager only") << false << true;
        QTest::newRow("neither") << false << false;
    }

    void offersWhatTheDesktopHas()
    {
        QFETCH(bool, portal);
        QFETCH(bool, fileManager);
        std::unique_ptr<FakeEmailPortal> email;
        std::unique_ptr<FakeFileManager> files;
        // The fakes are on the bus before the sheet asks what is there. A fake is made only if the
        // row names it, so a missing service is a name without an owner.
        if (portal)
            email = std::make_unique<FakeEmailPortal>(connect(), Answer::Reply);
        if (fileManager)
            files = std::make_unique<FakeFileManager>(connect(), Answer::Reply);
        DesktopShareService service(m_clipboard, connect(), answerTimeout);
        ShareSheetModel *sheet = openSheet(service);
        QVERIFY(sheet);
        QCOMPARE(sheet->emailAvailable(), portal);
        QCOMPARE(sheet->fileManagerAvailable(), fileManager);
        // The copy's name comes from the third argument of share(), not from palette.pdf.
        QCOMPARE(sheet->copyName(), QStringLiteral("my-blues.pdf"));
        // A missing service's action does nothing at all.
        QSignalSpy closed(sheet, &ShareSheetModel::closed);
        if (!portal)
            sheet->sendByEmail();
        if (!fileManager)
            sheet->showInFileManager();
        QVERIFY(!sheet->working());
        // Choosing an action that is not available leaves the sheet open, so the user can still
        // pick another.
        QVERIFY(closed.isEmpty());
    }

    void sendsTheFileByEmail()
    {
        FakeEmailPortal portal(connect(), Answer::Reply);
        DesktopShareService service(m_clipboard, connect(), answerTimeout);
        QSignalSpy finished(&service, &ShareService::finished);
        // Both spies are set before the sheet opens, so the change that brings the sheet is
        // counted too.
        QSignalSpy sheetChanged(&service, &ShareService::sheetChanged);
        ShareSheetModel *sheet = openSheet(service);
        QVERIFY(sheet);
        sheet->sendByEmail();
        // The fake lives in this thread and can answer only once QTRY_COMPARE runs the event loop.
        // The call therefore has to be asynchronous, and the sheet stays busy until the reply is
        // in.
        QVERIFY(sheet->working());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(portal.calls, 1);
        QCOMPARE(portal.body, QStringLiteral("Here's the palette I created:  My Blues!"));
        // The content was read through the passed descriptor, so this shows that the portal got an
        // open, readable file and not just a path.
        QCOMPARE(portal.attachment, QByteArray("%PDF-1.5 a palette"));
        QCOMPARE(service.sheet(), nullptr);
        // One change for the sheet appearing and one for it going away.
        QCOMPARE(sheetChanged.count(), 2);
    }

    void showsTheFileInTheFileManager()
    {
        FakeFileManager fileManager(connect(), Answer::Reply);
        DesktopShareService service(m_clipboard, connect(), answerTimeout);
        QSignalSpy finished(&service, &ShareService::finished);
        ShareSheetModel *sheet = openSheet(service);
        QVERIFY(sheet);
        sheet->showInFileManager();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(fileManager.shown, QStringList { QUrl::fromLocalFile(m_file).toString() });
    }

    void desktopFailuresEndTheShare_data()
    {
        QTest::addColumn<bool>("byEmail");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("reason");
        // A reason is a fixed opening followed by the message of the D-Bus error, here the fake's
        // "Not allowed". After a timeout the service words the second part itself.
        QTest::newRow("portal refuses")
            << true << Answer::Error << "The e-mail could not be prepared: Not allowed";
        QTest::newRow("portal never answers")
            << true << Answer::Never
            << "The e-mail could not be prepared: the desktop did not answer in time";
        QTest::newRow("file manager fails")
            << false << Answer::Error << "The file manager could not show the PDF: No such folder";
    }

    void desktopFailuresEndTheShare()
    {
        QFETCH(bool, byEmail);
        QFETCH(Answer, answer);
        QFETCH(QString, reason);
        // Both fakes run in every row, so both actions are on offer and the failure comes from the
        // answer, not from a missing service.
        FakeEmailPortal portal(connect(), answer);
        FakeFileManager fileManager(connect(), answer);
        // Short enough for the test; the desktop's answers to the first
        // questions come at once.
        DesktopShareService service(
            m_clipboard, connect(), std::chrono::milliseconds(answer == Answer::Never ? 300 : 5000));
        QSignalSpy failed(&service, &ShareService::failed);
        QSignalSpy finished(&service, &ShareService::finished);
        ShareSheetModel *sheet = openSheet(service);
        QVERIFY(sheet);
        if (byEmail)
            sheet->sendByEmail();
        else
            sheet->showInFileManager();
        // No other action starts while one waits.
        sheet->copyToClipboard();
        sheet->dismiss();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), reason);
        // Copying would have reported finished at once, as withoutABusTheLocalActionsRemain()
        // shows, so an empty spy means that the second action was ignored.
        QVERIFY(finished.isEmpty());
        QCOMPARE(service.sheet(), nullptr);
    }

    void withoutABusTheLocalActionsRemain()
    {
        // No connection was ever opened under this name, so Qt gives a disconnected
        // QDBusConnection.
        DesktopShareService service(m_clipboard, QDBusConnection(QStringLiteral("no bus")), answerTimeout);
        QSignalSpy finished(&service, &ShareService::finished);
        service.share(m_file, QStringLiteral("Hi"), QStringLiteral("palette.pdf"));
        ShareSheetModel *sheet = service.sheet();
        QVERIFY(sheet);
        // With nobody to ask, the answer is known as soon as share() returns, and no event loop
        // has to run first.
        QVERIFY(sheet->desktopAnswered());
        QVERIFY(!sheet->emailAvailable());
        QVERIFY(!sheet->fileManagerAvailable());
        sheet->sendByEmail();
        sheet->showInFileManager();
        QVERIFY(finished.isEmpty());
        sheet->copyToClipboard();
        // A plain compare is enough, as copying is done by the time copyToClipboard() returns.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_clipboard.file(), m_file);
        QCOMPARE(m_clipboard.text(), QStringLiteral("Hi"));
    }

    // What the desktop's clipboard holds for a copied file: file managers
    // paste the file, everything else the text.
    void theSystemClipboardOffersTheFileAndTheText()
    {
        // The real clipboard class, not the fake member, so that the formats other programs see
        // are checked.
        SystemClipboard clipboard;
        clipboard.setFile(m_file, QStringLiteral("Hi"));
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->urls(), QList<QUrl> { QUrl::fromLocalFile(m_file) });
        // The format is the verb on a line of its own, then the encoded URI, with no line break at
        // the end.
        QCOMPARE(copied->data(QStringLiteral("x-special/gnome-copied-files")),
            "copy\n" + QUrl::fromLocalFile(m_file).toEncoded());
        QCOMPARE(copied->text(), QStringLiteral("Hi"));
    }

    void opensInTheDefaultViewer()
    {
        ViewerSpy viewer;
        // The handler catches file URLs that would otherwise start a real viewer. It applies to
        // the whole process.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
        DesktopShareService service(m_clipboard, connect(), answerTimeout);
        QSignalSpy finished(&service, &ShareService::finished);
        // Opening in the viewer does not depend on what the desktop offers, so the test does not
        // wait for the answer as openSheet() does.
        service.share(m_file, QStringLiteral("Hi"), QStringLiteral("palette.pdf"));
        service.sheet()->openInViewer();
        // Taken back before the checks, because a failing QCOMPARE leaves the function at once and
        // would skip it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(viewer.opened, QList<QUrl> { QUrl::fromLocalFile(m_file) });
        QCOMPARE(finished.count(), 1);
    }

    void savesACopy_data()
    {
        // "planted" says what stands at the destination before the copy; an empty "reason" means
        // that the copy has to succeed.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a new file") << ""
                                    << "";
        QTest::newRow("over a file") << "file"
                                     << "";
        QTest::newRow("over a link") << "link"
                                     << "";
        QTest::newRow("onto itself") << "itself"
                                     << "";
        QTest::newRow("not a local file") << "remote"
                                          << "The copy could not be saved: https://example.org/p.pdf";
    }

    void savesACopy()
    {
        QFETCH(QString, planted);
        QFETCH(QString, reason);
        // This file must keep its content in every row. In the row "over a link" the destination
        // points to it, so a copy written through the link would overwrite "keep me".
        const QString outside = m_folder->filePath(QStringLiteral("outside.txt"));
        {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        QString destination = m_folder->filePath(QStringLiteral("copy.pdf"));
        if (planted == "file")
            QVERIFY(QFile::copy(outside, destination));
        if (planted == "link")
            QVERIFY(QFile::link(outside, destination));
        // Source and destination are one file here, so emptying or removing the destination first
        // would lose the palette. No copy.pdf appears, which leaves two files in the folder,
        // palette.pdf and outside.txt, instead of three.
        if (planted == "itself")
            destination = m_file;
        // For the remote row the local destination is not used, as the test returns after checking
        // the reason.
        const QUrl url = planted == "remote" ? QUrl(QStringLiteral("https://example.org/p.pdf"))
                                             : QUrl::fromLocalFile(destination);

        DesktopShareService service(m_clipboard, QDBusConnection(QStringLiteral("no bus")), answerTimeout);
        QSignalSpy finished(&service, &ShareService::finished);
        QSignalSpy failed(&service, &ShareService::failed);
        service.share(m_file, QStringLiteral("Hi"), QStringLiteral("palette.pdf"));
        service.sheet()->saveCopy(url);
        QCOMPARE(contentOf(outside), QByteArray("keep me"));
        QCOMPARE(contentOf(m_file), QByteArray("%PDF-1.5 a palette"));
        if (!reason.isEmpty()) {
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.at(0).at(0).toString(), reason);
            return;
        }
        QCOMPARE(finished.count(), 1);
        // The link itself was replaced by a regular file; had it been followed, it would still be
        // a link.
        QVERIFY(!QFileInfo(destination).isSymLink());
        QCOMPARE(contentOf(destination), QByteArray("%PDF-1.5 a palette"));
        // No temporary file stays behind.
        QCOMPARE(
            QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden).size(), planted == "itself" ? 2 : 3);
    }

    void theSheetWindow()
    {
        // The window as the program shows it, with the theme, texts and
        // metrics of the running program.
        FakeEmailPortal portal(connect(), Answer::Reply);
        // The style has to be chosen before the first QML that uses Qt Quick Controls is loaded;
        // later calls have no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        PreferenceStore preferences = PreferenceStore::unsaved();
        PlatformServices platform = test::fakePlatformServices();
        // This replaces the bundle's share service before the bundle moves into AppServices. The
        // service keeps using the clipboard object from the same bundle.
        platform.shareService
            = std::make_unique<DesktopShareService>(*platform.clipboard, connect(), answerTimeout);
        AppServices services(preferences, *m_translations, std::move(platform));
        ShareService &service = services.shareService();
        QSignalSpy finished(&service, &ShareService::finished);

        // Declared after the services, so the engine and its bindings are destroyed before the
        // objects they refer to.
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The sheet is bound to the service's property, so sharing opens it and ending the share
        // closes it, with no call from the test.
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Huelark
            import Huelark.Services
            ApplicationWindow {
                width: 480; height: 640; visible: true
                ShareSheet {
                    parent: Overlay.overlay
                    sheet: ShareService.sheet
                }
            })");
        // If the QML does not load there are no root objects, so this check guards front() below.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().front());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *shareSheet = window->findChild<QObject *>(QStringLiteral("shareSheet"));
        QVERIFY(shareSheet);
        // No share has begun, so the sheet is null and the popup exists but is hidden.
        QVERIFY(!shareSheet->property("visible").toBool());

        ShareSheetModel *sheet = openSheet(static_cast<DesktopShareService &>(service));
        QVERIFY(sheet);
        // "opened" turns true only after the opening transition, whereas "visible" is true from
        // its start.
        QTRY_VERIFY(shareSheet->property("opened").toBool());
        const auto button = [window](const char *name) {
            return window->findChild<QQuickItem *>(QString::fromLatin1(name));
        };
        QCOMPARE(window->findChild<QQuickItem *>(QStringLiteral("message"))->property("text").toString(),
            QStringLiteral("Here's the palette I created:  My Blues!"));
        // The window shows the name of the shared file, not the suggested my-blues.pdf.
        QCOMPARE(window->findChild<QQuickItem *>(QStringLiteral("fileName"))->property("text").toString(),
            QStringLiteral("palette.pdf"));
        QVERIFY(button("sendByEmail")->isEnabled());
        QVERIFY(!button("showInFolder")->isEnabled()); // no file manager on this bus
        QVERIFY(button("openInViewer")->isEnabled());
        QVERIFY(button("saveCopy")->isEnabled());
        QVERIFY(button("copyToClipboard")->isEnabled());

        // Emitting the signal runs the button's QML handler without depending on its position or
        // on mouse events.
        QVERIFY(QMetaObject::invokeMethod(button("sendByEmail"), "clicked"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(portal.calls, 1);
        // The popup stays visible during its closing transition, so this has to wait.
        QTRY_VERIFY(!shareSheet->property("visible").toBool());

        // Choosing where to save puts the file dialog in the sheet's place
        // without ending the share; cancelling it brings the sheet back.
        QVERIFY(openSheet(static_cast<DesktopShareService &>(service)));
        QTRY_VERIFY(shareSheet->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(button("saveCopy"), "clicked"));
        QTRY_VERIFY(!shareSheet->property("visible").toBool());
        auto *saveDialog = window->findChild<QObject *>(QStringLiteral("saveDialog"));
        QVERIFY(saveDialog);
        QVERIFY(saveDialog->property("visible").toBool());
        // The share lives on behind the file dialog: the sheet object is still there and the
        // finished count has not moved since the e-mail.
        QVERIFY(service.sheet());
        QCOMPARE(finished.count(), 1);
        QVERIFY(QMetaObject::invokeMethod(saveDialog, "reject"));
        QTRY_VERIFY(shareSheet->property("opened").toBool());

        // Closing the window ends the share as well.
        QVERIFY(QMetaObject::invokeMethod(button("close"), "clicked"));
        // The first finish was the e-mail, the second is this closing. The portal's count stays at
        // one, so closing sent nothing.
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(service.sheet(), nullptr);
        QCOMPARE(portal.calls, 1);
    }
};

// Windows and the clipboard need a GUI application object, which this main creates. The moc file
// is included because the classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestShareService)
#include "tst_share_service.moc"
