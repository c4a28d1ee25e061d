// The one way to the palette store: each write takes effect at once and is
// announced, and a write that is refused or fails is told once, with the
// store rolled back, over a real store whose writes can fail.
#include "app/language/translation_switcher.h"
#include "app/notices/notice_queue.h"
#include "app/palettes/palette_library.h"
#include "core/models/palette_item.h"
#include "core/palette/high_fidelity_palette.h"
#include "manual_clock.h"
#include "test_palette_store.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace huelark;

namespace {

// The library's six writes as test data. run() performs the chosen one, and the success and
// failure tests share their bodies over it, so a new operation needs a case in run() and a row in
// both data functions.
enum class Operation { Save, Rename, Remove, Restore, Flag, Duplicate };

} // namespace

// Lets a QVariant carry the enum, which addColumn and QFETCH depend on. The macro specialises a Qt
// template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TestPaletteLibrary : public QObject {
    Q_OBJECT

    std::unique_ptr<TranslationSwitcher> m_translations;
    // Holds the store's files. It has to outlive the store, because QTemporaryDir deletes its
    // folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<test::TestPaletteStore> m_store;
    // The notice queue is built on this clock, so the clock is declared first and is destroyed
    // after the queue.
    ManualClock m_clock;
    std::unique_ptr<NoticeQueue> m_notices;
    std::unique_ptr<PaletteLibrary> m_library;
    // What the callbacks of the last operation reported.
    int m_savedKey = -1;
    // These are members, not locals of run(), because the callbacks fire from the event loop after
    // run() has returned.
    int m_written = 0;
    QStringList m_failures;
    // The item taken out by remove(), kept so that restore() can be given the same object.
    std::shared_ptr<PaletteItem> m_removed;

    // Opens a store on the test's folder and a library over it. The library receives the bare
    // store pointer and the queue by reference, so m_notices must exist already, and when
    // reopening, the old library has to go before the old store.
    void open()
    {
        m_store = std::make_unique<test::TestPaletteStore>(m_folder->path());
        m_library = std::make_unique<PaletteLibrary>(m_store->store(), *m_notices);
    }

    bool settle()
    {
        if (!QTest::qWaitFor([this] { return !m_store->store()->hasPendingWrites(); }))
            return false;
        // The loop above may end with the last write while its change notification is still
        // queued, and the tests count those notifications exactly.
        QCoreApplication::processEvents();
        return true;
    }

    QStringList names() const
    {
        QStringList names;
        for (const auto &item : m_store->items())
            names << QString::fromStdString(item->name().value_or(""));
        return names;
    }

    // The names the store file holds, read back by a second opening.
    QStringList namesInTheFile()
    {
        // The library goes first because it points to the store. The new store then has nothing
        // but the file to read from, so the names show what was really written. Call this after
        // settle() and as the last step of a test: spies on the old library see nothing more.
        m_library.reset();
        m_store.reset();
        open();
        return names();
    }

    // Starts one operation and returns without waiting for its write. Existing palettes are
    // addressed by key 1, which is B, and an added palette gets key 2.
    void run(Operation operation)
    {
        // The callbacks capture this and nothing local, since they may run after this function has
        // ended.
        const auto written = [this] { ++m_written; };
        const auto failed = [this](const QString &reason) { m_failures << reason; };
        switch (operation) {
        case Operation::Save:
            m_library->save(
                QStringLiteral("C"), generateHighFidelityPalette(0xFF1E88E5),
                [this](int key) {
                    m_savedKey = key;
                    ++m_written;
                },
                failed);
            break;
        case Operation::Rename:
            // The returned true says that the rename was accepted, not that it was written; the
            // callbacks tell that later.
            QVERIFY(m_library->rename(1, QStringLiteral("Blues"), written, failed));
            break;
        case Operation::Remove:
            // remove() takes no callbacks and hands back the item it took out. A failure of its
            // write is reported through the notice alone, and the same holds for restore().
            m_removed = m_library->remove(std::uint32_t(1));
            QVERIFY(m_removed);
            break;
        case Operation::Restore:
            m_library->restore(std::uint32_t(1), m_removed);
            break;
        case Operation::Flag:
            QVERIFY(m_library->setFlagged(1, true, written, failed));
            QVERIFY(m_library->itemAt(std::uint32_t(1))->flagged()); // at once
            break;
        case Operation::Duplicate:
            // The key of the copy is returned at once, before the write, and is given again to the
            // callback once the write is done.
            QCOMPARE(m_library->duplicate(
                         1,
                         [this](int key) {
                             m_savedKey = key;
                             ++m_written;
                         },
                         failed),
                2);
            break;
        }
    }

    // A and B under keys 0 and 1; before a restore, B is removed.
    void prepare(Operation operation)
    {
        // Written directly to the store, so that the library under test takes no part in the setup
        // except for the removal that a restore needs.
        for (const char *name : { "A", "B" })
            m_store->store()->appendRecord(PaletteItem::createNew(name, "[]"));
        if (operation == Operation::Restore)
            m_removed = m_library->remove(std::uint32_t(1));
        // Settled here so that the setup's own changes are delivered before a test attaches its
        // spy, and so that a fault injected later does not hit a setup write.
        QVERIFY(settle());
    }

private slots:
    void init()
    {
        // English is applied before anything is opened, because the tests compare translated text
        // such as "Copy of B" and the failure notices.
        m_translations = std::make_unique<TranslationSwitcher>(nullptr);
        m_translations->apply(QStringLiteral("en"));
        m_folder = std::make_unique<QTemporaryDir>();
        m_notices = std::make_unique<NoticeQueue>(m_clock);
        open();
        // Qt Test runs all cases on one object, so the reports of the previous case have to be
        // cleared by hand.
        m_savedKey = -1;
        m_written = 0;
        m_failures.clear();
        m_removed.reset();
    }

    // Takes things down from the user to the used: the library before the store and the queue it
    // refers to, and the store before the folder with its files.
    void cleanup()
    {
        m_library.reset();
        m_store.reset();
        m_notices.reset();
        m_folder.reset();
        m_translations.reset();
    }

    void aWriteTakesEffectAtOnceAndIsAnnounced_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("written"); // callbacks told of the completed write
        QTest::newRow("save") << Operation::Save << QStringList { "A", "B", "C" } << 1;
        QTest::newRow("rename") << Operation::Rename << QStringList { "A", "Blues" } << 1;
        // No callback is expected here or for the restore, since these two operations accept none.
        QTest::newRow("remove") << Operation::Remove << QStringList { "A" } << 0;
        QTest::newRow("restore") << Operation::Restore << QStringList { "A", "B" } << 0;
        QTest::newRow("flag") << Operation::Flag << QStringList { "A", "B" } << 1;
        QTest::newRow("duplicate") << Operation::Duplicate << QStringList { "A", "B", "Copy of B" } << 1;
    }

    void aWriteTakesEffectAtOnceAndIsAnnounced()
    {
        QFETCH(Operation, operation);
        QFETCH(QStringList, after);
        QFETCH(int, written);
        prepare(operation);
        // Copied before run(). For a restore this is the B that was removed in prepare();
        // otherwise it is null and not looked at.
        const auto restored = m_removed;
        QSignalSpy changed(m_library.get(), &PaletteLibrary::paletteChanged);

        run(operation);
        // Read before the event loop has run, so these names come from memory while the write may
        // still be pending.
        QCOMPARE(names(), after);
        // The change arrives after the call, once.
        QCOMPARE(changed.count(), 0);
        QVERIFY(settle());
        QCOMPARE(changed.count(), 1);
        // The signal names the palette by its key: 2 when one was added to A and B, otherwise 1
        // for B.
        const StoreKey key = changed.at(0).at(0).value<StoreKey>();
        const bool adds = operation == Operation::Save || operation == Operation::Duplicate;
        QCOMPARE(key, StoreKey(std::uint32_t(adds ? 2 : 1)));
        if (adds)
            QCOMPARE(m_savedKey, 2);
        if (operation == Operation::Duplicate) {
            const auto copy = m_library->itemAt(std::uint32_t(2));
            QCOMPARE(copy->jsonData(), m_library->itemAt(std::uint32_t(1))->jsonData());
            QVERIFY(copy->id() != m_library->itemAt(std::uint32_t(1))->id());
        }
        if (operation == Operation::Restore)
            QCOMPARE(m_library->itemAt(key), restored); // the same palette, not a copy
        QCOMPARE(m_written, written);
        QVERIFY(m_failures.isEmpty());
        QVERIFY(!m_notices->showing());
        // Has to come last, because it destroys the library that the spy and the checks above
        // refer to.
        QCOMPARE(namesInTheFile(), after);
    }

    void aFailedWriteIsToldOnceAndRolledBack_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("inTheFile");
        QTest::addColumn<bool>("hasCallback");
        QTest::newRow("save") << Operation::Save
                              << "The palette could not be saved: " << QStringList { "A", "B" } << true;
        QTest::newRow("rename") << Operation::Rename
                                << "The palette could not be renamed: " << QStringList { "A", "B" } << true;
        QTest::newRow("remove") << Operation::Remove
                                << "The palette could not be deleted: " << QStringList { "A", "B" } << false;
        // B was removed in prepare() and that write succeeded, so the file holds A alone when the
        // restore fails. In the other rows it still holds both.
        QTest::newRow("restore") << Operation::Restore
                                 << "The palette could not be restored: " << QStringList { "A" } << false;
        QTest::newRow("flag") << Operation::Flag
                              << "The favourite could not be saved: " << QStringList { "A", "B" } << true;
        QTest::newRow("duplicate") << Operation::Duplicate
                                   << "The palette could not be duplicated: " << QStringList { "A", "B" }
                                   << true;
    }

    void aFailedWriteIsToldOnceAndRolledBack()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, notice);
        QFETCH(QStringList, inTheFile);
        QFETCH(bool, hasCallback);
        prepare(operation);
        // Counted after prepare(): 1 for a restore and 2 for the others.
        const int countBefore = int(m_store->store()->recordCount());
        m_store->files().inject(test::FaultyFileSystem::Fault::NoSpace);
        QSignalSpy changed(m_library.get(), &PaletteLibrary::paletteChanged);
        // Has to be announced before the warning appears. It also works as a check, since Qt Test
        // fails the case if no matching message comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("A write failed"));

        run(operation);
        // Nothing is told before the file work has failed.
        QVERIFY(!m_notices->showing());
        QVERIFY(settle());
        const QString text = m_notices->text();
        QVERIFY2(text.startsWith(notice), qPrintable(text));
        QVERIFY2(text.contains(QString::fromStdString(m_store->store()->files().storeFile.string())),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("No space left on device")), qPrintable(text));
        QCOMPARE(m_notices->pendingCount(), 0);
        QCOMPARE(m_written, 0);
        // The callback receives the bare reason, which is the notice without its leading sentence.
        // Cutting the expected prefix off the text must give the one string reported, and remove
        // and restore report none.
        QCOMPARE(m_failures, hasCallback ? QStringList { text.mid(notice.size()) } : QStringList());
        // The change and its roll-back: the list ends as it began.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(int(m_store->store()->recordCount()), countBefore);
        // The store rolls a save back to the same object; the mark is put back.
        if (operation == Operation::Flag)
            QVERIFY(!m_library->itemAt(std::uint32_t(1))->flagged());
        QCOMPARE(namesInTheFile(), inTheFile);
    }

    // No palette is stored in these cases, so key 7 does not exist and the request can be turned
    // down before any file work.
    void aWriteRefusedAtOnceIsToldAtOnce_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notice");
        QTest::newRow("rename, no such palette")
            << "rename"
            << "The palette could not be renamed: no palette under key 7";
        QTest::newRow("remove, no such palette")
            << "remove"
            << "The palette could not be deleted: no palette under key 7";
        QTest::newRow("flag, no such palette") << "flag"
                                               << "The favourite could not be saved: no palette under key 7";
        QTest::newRow("duplicate, no such palette")
            << "duplicate"
            << "The palette could not be duplicated: no palette under key 7";
        QTest::newRow("save, no store open")
            << "save"
            << "The palette could not be saved: the palette store is not open";
    }

    void aWriteRefusedAtOnceIsToldAtOnce()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notice);
        // A save needs no existing key, so it is refused by giving the library no store. The
        // library is replaced before the spy is attached, because the spy has to watch the new
        // one.
        if (operation == "save")
            m_library = std::make_unique<PaletteLibrary>(nullptr, *m_notices);
        QSignalSpy changed(m_library.get(), &PaletteLibrary::paletteChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("A write failed"));
        const auto failed = [this](const QString &reason) { m_failures << reason; };

        // Each refusal also shows in the return value: false from rename and setFlagged, null from
        // remove and -1 from duplicate. save() is judged by its callback and the notice alone.
        if (operation == "rename")
            QVERIFY(!m_library->rename(
                7, QStringLiteral("Mine"), [this] { ++m_written; }, failed));
        else if (operation == "remove")
            QVERIFY(!m_library->remove(std::uint32_t(7)));
        else if (operation == "flag")
            QVERIFY(!m_library->setFlagged(
                7, true, [this] { ++m_written; }, failed));
        else if (operation == "duplicate")
            QCOMPARE(m_library->duplicate(
                         7, [this](int) { ++m_written; }, failed),
                -1);
        else
            m_library->save(
                QStringLiteral("C"), {}, [this](int) { ++m_written; }, failed);

        // Checked without running the event loop first: a refusal is told during the call itself,
        // unlike a failed write.
        QCOMPARE(m_notices->text(), notice);
        // The reason is what follows the first ": ", for example "no palette under key 7".
        // remove() is left out because it has no callback to report to.
        if (operation != "remove")
            QCOMPARE(m_failures, QStringList { notice.mid(notice.indexOf(QLatin1String(": ")) + 2) });
        QVERIFY(!m_store->store()->hasPendingWrites());
        // Gives a late change or callback the chance to arrive, so that the two zeros below mean
        // that none was queued.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_written, 0);
    }
};

// The tests need the event loop for completed writes but no display, which this main provides.
QTEST_GUILESS_MAIN(TestPaletteLibrary)
#include "tst_palette_library.moc"
