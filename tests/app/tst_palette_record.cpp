// A saved palette as the detail screen holds it: read by key, and renamed in
// place in a real palette store whose writes can fail.
#include "app/language/translation_switcher.h"
#include "app/palettes/palette_record.h"
#include "app/platform/platform_services.h"
#include "app/startup/app_services.h"
#include "core/models/uuid_v4.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/stored_entries.h"
#include "core/prefs/preference_store.h"
#include "fake_platform_services.h"
#include "test_palette_store.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

using namespace huelark;

// Drives a PaletteRecord against a real store in a temporary folder. openStore builds the store
// and then the services that use it, add fills the store, and the tests select a palette by key,
// rename it and check signals, notices and names. Renames are written after the call returns, so
// results are awaited through signals or hasPendingWrites. namesInTheFile reopens the store to
// prove what reached the file.
class TestPaletteRecord : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Not rebuilt by init, so one object serves the services of all tests here.
    PreferenceStore m_preferences = PreferenceStore::unsaved();
    std::unique_ptr<TranslationSwitcher> m_translations;
    std::unique_ptr<test::TestPaletteStore> m_store;
    // Declared after the store and translations it is built from, so it is also destroyed before
    // them.
    std::unique_ptr<AppServices> m_services;

    // Looked up on each call because openStore replaces the services, and the queue with them.
    NoticeQueue &notices() { return m_services->notices(); }
    Store &store() { return *m_store->store(); }

    // Reopening needs both members reset first: the assignments below would otherwise open the new
    // store while the old one is still open, and drop the old store under services still using it.
    void openStore()
    {
        m_store = std::make_unique<test::TestPaletteStore>(m_folder->path());
        m_services = std::make_unique<AppServices>(
            m_preferences, *m_translations, test::fakePlatformServices(), m_store->store());
    }

    // Stores a palette and waits until the file has it.
    int add(std::optional<std::string> name,
        std::string jsonData = storedTextFromEntries(generateHighFidelityPalette(0xFF2196F3)))
    {
        // The default text is a generated palette turned into stored entries, so callers that only
        // care about names need not supply one.
        const auto key = store().appendRecord(std::make_shared<PaletteItem>(
            generateUuidV4(), DateTime { 0, false }, false, std::move(name), std::move(jsonData)));
        // QTRY_VERIFY leaves its function with a plain return on failure, which would not compile
        // in a function returning int. Inside the lambda it only leaves the lambda; the test is
        // still marked failed.
        [&] { QTRY_VERIFY(!store().hasPendingWrites()); }();
        return int(key);
    }

    // The names the store file holds, read back by a second opening.
    std::vector<std::optional<std::string>> namesInTheFile()
    {
        // Services go before the store they use, and both are gone before the new opening, so the
        // names come from disk and not from memory. Tests call this last, as it replaces what
        // their record was given.
        m_services.reset();
        m_store.reset();
        openStore();
        std::vector<std::optional<std::string>> names;
        for (const auto &item : m_store->items())
            names.push_back(item->name());
        return names;
    }

private slots:
    // The order matters: openStore needs the folder's path and the translations.
    void init()
    {
        m_translations = std::make_unique<TranslationSwitcher>(nullptr);
        // Notices are compared with English text, so the language is fixed.
        m_translations->apply(QStringLiteral("en"));
        m_folder = std::make_unique<QTemporaryDir>();
        openStore();
    }

    void cleanup()
    {
        // Takes things down in the reverse order of init; the folder goes last, since its
        // destructor deletes the store's files.
        m_services.reset();
        m_store.reset();
        m_translations.reset();
        m_folder.reset();
    }

    void readsThePaletteUnderItsKey_data()
    {
        QTest::addColumn<QVariant>("name"); // null: none stored
        QTest::addColumn<QString>("jsonData");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QStringList>("kinds");

        // The literals join into one JSON array of three entries. The header gives its color as
        // hex text, the pair as a number: 4280391411 is 0xFF2196F3.
        const QString pairs
            = R"([{"type":"header","bgColorHex":"FF2196F3","fgColorHex":"FF000000","text":""},)"
              R"({"type":"pair","name":"Primary","bg":4280391411,"fg":4278190080,"ratio":7.25},)"
              R"({"type":"spacer"}])";
        QTest::newRow("named") << QVariant("My Blues") << pairs << "My Blues"
                               << QStringList { "header", "pair", "spacer" };
        // A null variant becomes a palette without a name, while the next row stores a name that
        // is empty. Both are shown as empty text.
        QTest::newRow("no name") << QVariant() << pairs << "" << QStringList { "header", "pair", "spacer" };
        QTest::newRow("empty name") << QVariant("") << R"([{"type":"message","text":"Choose"}])"
                                    << "" << QStringList { "message" };
        // Valid JSON, but an object where an array is needed: the name still shows and the entries
        // stay empty.
        QTest::newRow("not a list") << QVariant("Broken") << "{\"name\":1}"
                                    << "Broken" << QStringList();
    }

    void readsThePaletteUnderItsKey()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, jsonData);
        QFETCH(QString, shownName);
        QFETCH(QStringList, kinds);
        // A second palette makes sure the record is found by its key and not by being the only
        // one.
        add("Another");
        const int key = add(name.isNull() ? std::nullopt : std::optional(name.toString().toStdString()),
            jsonData.toStdString());
        // Only the unreadable row has no kinds. The expectation must be set before the text is
        // read, and the test fails if the warning never comes.
        if (kinds.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("cannot be read: palette text is not a JSON array"));

        PaletteRecord record(&m_services->library());
        QSignalSpy nameChanged(&record, &PaletteRecord::nameChanged);
        record.setPaletteKey(key);
        // Setting the key signals once in every row, also where the shown name is empty.
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(record.name(), shownName);
        // A stored but empty name counts as having no name.
        QCOMPARE(record.hasName(), !shownName.isEmpty());
        QStringList shownKinds;
        for (int row = 0; row < record.entries()->rowCount(); ++row)
            shownKinds << record.entries()->index(row).data(PaletteEntryModel::KindRole).toString();
        QCOMPARE(shownKinds, kinds);
    }

    void aKeyWithoutAPaletteShowsNothingAndCannotBeRenamed()
    {
        // The store is not empty, so the lookup fails because of the key alone.
        add("Kept");
        QTest::ignoreMessage(QtWarningMsg, "No palette under key 7");
        PaletteRecord record(&m_services->library());
        record.setPaletteKey(7);
        QVERIFY(!record.hasName());
        QCOMPARE(record.entries()->rowCount(), 0);

        QSignalSpy failed(&record, &PaletteRecord::renameFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("paletteRenameFailed"));
        record.rename(QStringLiteral("Mine"));
        // Without a palette there is nothing to write, so the failure is reported before rename
        // returns and needs no waiting.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(
            notices().text(), QStringLiteral("The palette could not be renamed: no palette under key 7"));
        QVERIFY(!store().hasPendingWrites());
    }

    void renamingSavesTheNameAsTypedInPlace()
    {
        // The renamed palette sits between two others, so a change of place would show.
        add("First");
        const int key = add("New Palette");
        add("Third");
        const auto before = m_store->items();
        const std::size_t dead = store().deadEntryCount();

        PaletteRecord record(&m_services->library());
        record.setPaletteKey(key);
        QSignalSpy nameChanged(&record, &PaletteRecord::nameChanged);
        QSignalSpy renamed(&record, &PaletteRecord::renamed);
        QSignalSpy failed(&record, &PaletteRecord::renameFailed);
        // Two spaces in front and one behind must survive, which shows that the name is not
        // trimmed.
        record.rename(QStringLiteral("  My Blues "));
        // The screen shows it at once; the file follows.
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(record.name(), QStringLiteral("  My Blues "));
        // The signal has not come yet when rename returns, so the wait below cannot miss it.
        QCOMPARE(renamed.count(), 0);
        QVERIFY(renamed.wait());
        QCOMPARE(failed.count(), 0);
        QVERIFY(!notices().showing());
        // The rename supersedes one stored entry, so the dead count rises by exactly one.
        QCOMPARE(store().deadEntryCount(), dead + 1);
        // Same record, same key, same place.
        QCOMPARE(m_store->items(), before);
        // The list taken before the rename shows the new name, so the held item itself was
        // changed.
        QCOMPARE(before[1]->name(), std::optional<std::string>("  My Blues "));

        QCOMPARE(
            namesInTheFile(), (std::vector<std::optional<std::string>> { "First", "  My Blues ", "Third" }));
    }

    void emptyTextWritesNothing()
    {
        const int key = add("New Palette");
        const std::size_t dead = store().deadEntryCount();
        PaletteRecord record(&m_services->library());
        record.setPaletteKey(key);
        QSignalSpy nameChanged(&record, &PaletteRecord::nameChanged);
        // A null and an empty string are separate cases in Qt; neither may start a write.
        record.rename(QString());
        record.rename(QStringLiteral(""));
        QVERIFY(!store().hasPendingWrites());
        // An unchanged dead count also rules out a write that had already finished.
        QCOMPARE(store().deadEntryCount(), dead);
        QCOMPARE(nameChanged.count(), 0);
        QCOMPARE(record.name(), QStringLiteral("New Palette"));
    }

    void aFailedSavePutsTheOldNameBack_data() { test::addWriteFaultRows(); }

    void aFailedSavePutsTheOldNameBack()
    {
        QFETCH(int, fault);
        QFETCH(QString, systemError);
        const int key = add("New Palette");
        PaletteRecord record(&m_services->library());
        record.setPaletteKey(key);
        QSignalSpy nameChanged(&record, &PaletteRecord::nameChanged);
        QSignalSpy renamed(&record, &PaletteRecord::renamed);
        QSignalSpy failed(&record, &PaletteRecord::renameFailed);
        // Injected after add, so that the rename meets the fault and not the storing of the
        // palette.
        m_store->files().inject(test::FaultyFileSystem::Fault(fault));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("paletteRenameFailed"));
        record.rename(QStringLiteral("My Blues"));
        // The new name shows before the failure is known.
        QCOMPARE(record.name(), QStringLiteral("My Blues"));
        QVERIFY(failed.wait());
        const QString reason = failed.takeFirst().at(0).toString();
        QVERIFY2(
            reason.contains(QString::fromStdString(store().files().storeFile.string())), qPrintable(reason));
        QVERIFY2(reason.contains(systemError), qPrintable(reason));
        QCOMPARE(notices().text(), QStringLiteral("The palette could not be renamed: ") + reason);
        QCOMPARE(renamed.count(), 0);
        // The screen, the record in the store and the file agree again.
        QCOMPARE(record.name(), QStringLiteral("New Palette"));
        // One change to the new name, one back to the old.
        QCOMPARE(nameChanged.count(), 2);
        QCOMPARE(m_store->items()[0]->name(), std::optional<std::string>("New Palette"));
        QCOMPARE(namesInTheFile(), (std::vector<std::optional<std::string>> { "New Palette" }));
    }

    // Two renames on their way: the name left is the one the file holds.
    void overlappingRenamesEndWithTheFilesName_data()
    {
        // Index of the write that fails, counted from the injection: 0 is the rename to First, 1
        // the one to Second.
        QTest::addColumn<int>("failingWrite"); // -1: none
        QTest::addColumn<QString>("finalName");
        QTest::newRow("both written") << -1 << "Second";
        QTest::newRow("the first fails") << 0 << "Second";
        // First is already saved when Second fails, so the name falls back to First and not to New
        // Palette.
        QTest::newRow("the second fails") << 1 << "First";
    }

    void overlappingRenamesEndWithTheFilesName()
    {
        QFETCH(int, failingWrite);
        QFETCH(QString, finalName);
        const int key = add("New Palette");
        PaletteRecord record(&m_services->library());
        record.setPaletteKey(key);
        if (failingWrite >= 0) {
            m_store->files().inject(test::FaultyFileSystem::Fault::NoSpace, failingWrite);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("paletteRenameFailed"));
        }
        // No event loop runs between the two calls, so the second rename starts before the first
        // has reported its result.
        record.rename(QStringLiteral("First"));
        record.rename(QStringLiteral("Second"));
        QTRY_VERIFY(!store().hasPendingWrites());
        QCOMPARE(record.name(), finalName);
        QCOMPARE(namesInTheFile(),
            (std::vector<std::optional<std::string>> { std::optional(finalName.toStdString()) }));
    }

    void theNoticeOutlivesTheScreen()
    {
        const int key = add("New Palette");
        // Held by pointer so that it can be destroyed in the middle of the test.
        auto record = std::make_unique<PaletteRecord>(&m_services->library());
        record->setPaletteKey(key);
        m_store->files().inject(test::FaultyFileSystem::Fault::NoSpace);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("paletteRenameFailed"));
        record->rename(QStringLiteral("My Blues"));
        // The record dies before the result arrives, so neither the notice nor the restored name
        // may depend on it.
        record.reset();
        QTRY_VERIFY(notices().showing());
        QVERIFY(notices().text().startsWith(QStringLiteral("The palette could not be renamed: ")));
        QCOMPARE(m_store->items()[0]->name(), std::optional<std::string>("New Palette"));
    }
};

// No window is needed, so the test runs on a core application.
QTEST_GUILESS_MAIN(TestPaletteRecord)
#include "tst_palette_record.moc"
