// The history list's model without its screen, over a real palette store
// whose writes can fail: the rows, how they follow the store, and deleting
// with its way back.
#include "app/palettes/palette_history_model.h"
#include "test_app_services.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

using namespace huelark;

namespace {

// 2025-03-04 12:00 UTC: already the 5th where the tests' clock is (UTC+13).
constexpr qint64 noonUtcMs = 1741089600000;
// Colors are stored as decimal ARGB: 4280391411 is 0xFF2196F3 and 4294198070 is 0xFFF44336. The
// first of them is the preview color that the row tests expect.
const QString blueList
    = QStringLiteral(R"([{"name":"Primary","color":4280391411},{"name":"Secondary","color":4294198070}])");

} // namespace

// Puts the model over the library of a fresh set of services and compares three things: the rows
// the model shows, the records the store holds, and the model signals sent in between. Changes
// come from the store directly, from the library or from the model's own methods, and the list has
// to follow each of these routes. Since writes complete in the event loop, a case calls settle()
// before it judges the final state.
class TestPaletteHistoryModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestAppServices> m_app;

    Store &store() { return *m_app->store(); }
    NoticeQueue &notices() { return m_app->notices(); }

    // Appends straight to the store, past the library and the model. Records get the keys 0, 1, 2
    // in the order saved, which later calls rely on, and the id is derived from the name, "id-B"
    // for B, so that a test can recognise a record. The creation time is in microseconds, hence
    // the factor 1000.
    std::shared_ptr<PaletteItem> save(std::optional<std::string> name, const QString &jsonData = blueList,
        DateTime created = DateTime { noonUtcMs * 1000, false })
    {
        // Moving name in the same call that reads it is fine: std::move is just a cast here, and
        // the string is taken inside make_shared, after the id has been built.
        auto item = std::make_shared<PaletteItem>(
            "id-" + name.value_or("none"), created, false, std::move(name), jsonData.toStdString());
        store().appendRecord(item);
        return item;
    }

    // Every write done and every change delivered.
    bool settle()
    {
        // Runs the event loop until the store has no pending write, and gives up with false when
        // QTest's timeout passes, so callers wrap it in QVERIFY.
        if (!QTest::qWaitFor([this] { return !store().hasPendingWrites(); }))
            return false;
        // Notifications may still be queued when the last write finishes; this pass delivers them
        // before the caller counts signals.
        QCoreApplication::processEvents();
        return true;
    }

    static QStringList names(const PaletteHistoryModel &model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row), PaletteHistoryModel::NameRole).toString();
        return names;
    }

    // The store's side of the comparison: names in the store's order, with a missing name read as
    // an empty string. Set beside names(model), it tells a list that is wrong from a store that is
    // wrong.
    QStringList storedNames()
    {
        QStringList names;
        for (const auto &item : m_app->paletteStore().items())
            names << QString::fromStdString(item->name().value_or(""));
        return names;
    }

    // The three palettes of most cases, saved in this order.
    void saveABC()
    {
        save("A");
        save("B");
        save("C");
        QVERIFY(settle());
    }

private slots:
    void initTestCase()
    {
        // A fixed clock far from UTC, so a date shown in the wrong zone shows.
        qputenv("TZ", "HLK-13");
        // Makes the C library read TZ again. The sign in a POSIX zone is reversed, so "HLK-13" is
        // 13 hours ahead of UTC, and noon on 4 March becomes 01:00 on 5 March.
        tzset();
    }

    void init() { m_app = std::make_unique<test::TestAppServices>(); }
    void cleanup() { m_app.reset(); }

    void followsTheStoreInPlace()
    {
        saveABC();
        PaletteHistoryModel model(&m_app->library());
        // The tester listens to the model and fails the test when its signals and its rows
        // disagree, for example when a row count changes without an insertion being announced. It
        // has to exist before the first change.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy count(&model, &PaletteHistoryModel::countChanged);
        QCOMPARE(names(model), (QStringList { "A", "B", "C" }));
        // Without a query the rows stand in key order, and nothing has been deleted yet, so row
        // and key are the same number.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(model.data(model.index(row), PaletteHistoryModel::KeyRole), QVariant(row));

        save("D");
        QTRY_COMPARE(inserted.count(), 1);
        // mid(1) drops the parent index and leaves the first and last row, here 3 and 3.
        // takeFirst() brings the spy back to zero, so a later wait for a count of 1 means a new
        // signal.
        QCOMPARE(inserted.takeFirst().mid(1), (QVariantList { 3, 3 }));
        QCOMPARE(names(model), (QStringList { "A", "B", "C", "D" }));

        // A rename (the detail screen's) reaches the row where it is.
        const auto b = store().recordAt<PaletteItem>(1);
        b->setName("Blues");
        store().saveRecord(b);
        QTRY_COMPARE(changed.count(), 1);
        // The first two arguments are the top left and bottom right index. Both being row 1 means
        // that the rename touched that row and no other.
        QCOMPARE(changed.takeFirst().mid(0, 2),
            (QVariantList { QVariant::fromValue(model.index(1)), QVariant::fromValue(model.index(1)) }));
        QCOMPARE(names(model), (QStringList { "A", "Blues", "C", "D" }));

        // Taken out and put back from elsewhere: back at its position.
        const auto a = store().recordAt<PaletteItem>(0);
        // The local pointer keeps the item alive once the store has let go of it, so the same
        // object can be put back.
        store().deleteRecord(a);
        QTRY_COMPARE(removed.count(), 1);
        QCOMPARE(removed.takeFirst().mid(1), (QVariantList { 0, 0 }));
        // Put back under its old key 0, the record returns to row 0; appending it would have given
        // it a new key at the end.
        store().putRecord(std::uint32_t(0), a);
        QTRY_COMPARE(inserted.count(), 1);
        QCOMPARE(inserted.takeFirst().mid(1), (QVariantList { 0, 0 }));
        QCOMPARE(names(model), (QStringList { "A", "Blues", "C", "D" }));

        QVERIFY(settle());
        // D arriving, A leaving and A returning make three; the rename leaves the count as it was.
        QCOMPARE(count.count(), 3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(reset.count(), 0);
    }

    // Under a query too: a change moves, takes out or brings in one row, the
    // query's own change is one reset.
    void followsAQueryInPlace()
    {
        // The saving order fixes the keys: pear 0, Apple 1, fig 2, Àpricot 3. The library calls
        // below take these keys, not rows, whatever the sort order shows.
        for (const char *name : { "pear", "Apple", "fig", "Àpricot" })
            save(name);
        QVERIFY(settle());
        PaletteHistoryModel model(&m_app->library());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setSortOrder(PaletteHistoryModel::Name);
        // The order ignores case and places À with A. A plain comparison of character codes would
        // put Àpricot last, after pear.
        QCOMPARE(names(model), (QStringList { "Apple", "Àpricot", "fig", "pear" }));
        QCOMPARE(reset.count(), 1);

        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        bool renamed = false;
        // Banana still belongs between Àpricot and pear, so this row changes its text without
        // moving.
        QVERIFY(m_app->library().rename(2, "Banana", [&] { renamed = true; }, {})); // fig
        QTRY_VERIFY(renamed);
        QCOMPARE(names(model), (QStringList { "Apple", "Àpricot", "Banana", "pear" }));
        QVERIFY(m_app->library().rename(0, "Zucchini", {}, {})); // pear, staying last
        QVERIFY(m_app->library().rename(1, "Zest", {}, {})); // Apple, from first to third
        QVERIFY(settle());
        QCOMPARE(names(model), (QStringList { "Àpricot", "Banana", "Zest", "Zucchini" }));
        QCOMPARE(moved.count(), 1); // only Zest changed places
        // Three renames change three texts, so three signals are the least; the test does not fix
        // how many more may accompany a move.
        QVERIFY(changed.count() >= 3);

        model.setSearchText(QStringLiteral("z"));
        model.setFavouritesOnly(true);
        QCOMPARE(model.count(), 0);
        // One reset from the sort order, one from the search text and one from the favourites
        // filter. The search alone would leave Zest and Zucchini, but neither is flagged.
        QCOMPARE(reset.count(), 3);
        // Key 0 is the former pear. Flagged, it passes both filters and must come in as one
        // inserted row.
        QVERIFY(m_app->library().setFlagged(0, true, {}, {}));
        QVERIFY(settle());
        QCOMPARE(names(model), (QStringList { "Zucchini" }));
        QCOMPARE(inserted.count(), 1);
        // Taking the flag off makes the row fail the filter. The model drops it without waiting
        // for the store's notification, and when that arrives during settle() it must neither
        // remove a second row nor bring this one back.
        model.toggleFlaggedAt(0);
        QCOMPARE(model.count(), 0); // at once
        QCOMPARE(removed.count(), 1);
        QVERIFY(settle());
        QCOMPARE(model.count(), 0);
        QCOMPARE(reset.count(), 3);
    }

    // Rows cost the model their keys and no more, however many were read.
    void holdsOnlyTheKeysOfItsRows()
    {
        // Reading the name of all 300 rows makes the model build each of them, so anything it kept
        // per row would show in rowBytes(). The keys alone come to 300 * 4 = 1200 bytes.
        constexpr int palettes = 300;
        for (int i = 0; i < palettes; ++i)
            store().appendRecord(PaletteItem::createNew("P" + std::to_string(i), "[]"));
        QVERIFY(settle());
        PaletteHistoryModel model(&m_app->library());
        for (int row = 0; row < palettes; ++row)
            QVERIFY(!model.data(model.index(row), PaletteHistoryModel::NameRole).toString().isEmpty());
        QCOMPARE(model.rowBytes(), std::size_t(palettes) * sizeof(std::uint32_t));
    }

    void rowValues_data()
    {
        QTest::addColumn<QVariant>("name"); // null: the record has none
        QTest::addColumn<QString>("jsonData");
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QColor>("preview");
        QTest::addColumn<QString>("notice");

        // Expected where the data yields no color: a list holding just a message, or text that
        // does not parse. The row itself still appears, with its name.
        const QColor grey = QColor::fromRgba(0xFF9E9E9E);
        QTest::newRow("colors, local time") << QVariant("My Blues") << blueList << false
                                            << QColor::fromRgba(4280391411) << "My Blues deleted";
        // The same instant as in the row before, marked as UTC. The date shown must not differ,
        // because it is the instant that is converted to local time.
        QTest::newRow("kept in UTC") << QVariant("My Blues") << blueList << true
                                     << QColor::fromRgba(4280391411) << "My Blues deleted";
        // The header has no color, so the preview comes from the first pair, and from its
        // background 4294198070 rather than its foreground.
        QTest::newRow("pairs after a header")
            << QVariant("Pairs")
            << R"([{"type":"header","text":"Pairs"},{"type":"pair","bg":4294198070,"fg":4278190080,"ratio":7.1},{"type":"pair","bg":4280391411,"fg":4294967295,"ratio":7.5}])"
            << false << QColor::fromRgba(4294198070) << "Pairs deleted";
        QTest::newRow("message only, no name")
            << QVariant() << R"([{"type":"message","text":"Choose a second color."}])" << false << grey
            << "Palette deleted";
        QTest::newRow("not JSON") << QVariant("Broken") << "[{" << false << grey << "Broken deleted";
        QTest::newRow("empty name") << QVariant("") << blueList << false << QColor::fromRgba(4280391411)
                                    << "Palette deleted";
    }

    void rowValues()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, jsonData);
        QFETCH(bool, utc);
        QFETCH(QColor, preview);
        QFETCH(QString, notice);
        // A null QVariant becomes a record without a name, while an empty string stays a name that
        // is empty. The extra 123 microseconds give the time a part below the millisecond, which
        // must not disturb the date.
        save(name.isNull() ? std::nullopt : std::optional<std::string>(name.toString().toStdString()),
            jsonData, DateTime { noonUtcMs * 1000 + 123, utc });
        QVERIFY(settle());

        PaletteHistoryModel model(&m_app->library());
        const QModelIndex row = model.index(0);
        QCOMPARE(model.data(row, PaletteHistoryModel::NameRole).toString(), name.toString());
        // An empty name counts as none: the row says "Unnamed Palette".
        QCOMPARE(model.data(row, PaletteHistoryModel::HasNameRole).toBool(), !name.toString().isEmpty());
        QCOMPARE(model.data(row, PaletteHistoryModel::PreviewColorRole).value<QColor>(), preview);
        QCOMPARE(
            model.data(row, PaletteHistoryModel::CreatedOnRole).toString(), QStringLiteral("05/03/2025"));
        // The row's record is read once for the row, not once per value.
        QCOMPARE(model.rowsBuilt(), 1);

        // Deleting is used here to check the notice text for the same name: an empty or missing
        // name gives "Palette deleted" with nothing in front.
        model.deleteAt(0);
        QCOMPARE(notices().text(), notice);
        QCOMPARE(notices().actionLabel(), QStringLiteral("Cancel"));
    }

    void deletingOffersAWayBack_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("cancelled") << true << QStringList { "A", "B", "C" };
        QTest::newRow("notice ends") << false << QStringList { "A", "C" };
    }

    void deletingOffersAWayBack()
    {
        QFETCH(bool, cancel);
        QFETCH(QStringList, after);
        saveABC();
        // Kept so that the restored record can be compared by pointer: after a cancel the store
        // must hold this very object.
        const auto b = store().recordAt<PaletteItem>(1);
        PaletteHistoryModel model(&m_app->library());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.deleteAt(1);
        // Gone from the list at once, not a frame later.
        QCOMPARE(names(model), (QStringList { "A", "C" }));
        QCOMPARE(notices().text(), QStringLiteral("B deleted"));
        QVERIFY(settle());
        // The deletion is already written while the notice is still up. Cancelling therefore has
        // to put the record back with a second write; it does not hold back the first.
        QCOMPARE(storedNames(), (QStringList { "A", "C" }));

        if (cancel)
            notices().pressAction();
        else
            notices().dismiss();
        QVERIFY(settle());
        QCOMPARE(names(model), after);
        QCOMPARE(storedNames(), after);
        QVERIFY(!notices().showing());
        if (cancel) {
            // The same record, under its old key.
            QCOMPARE(store().recordAt<PaletteItem>(1), b);
            QCOMPARE(store().keyAt(1), StoreKey(std::uint32_t(1)));
            QCOMPARE(b->id(), std::string("id-B"));
            QCOMPARE(b->creationDate(), (DateTime { noonUtcMs * 1000, false }));
        }
        // Both the deletion and the return are row changes, so a view keeps its place.
        QCOMPARE(reset.count(), 0);
    }

    void cancelWorksAfterTheScreenIsGone()
    {
        saveABC();
        auto model = std::make_unique<PaletteHistoryModel>(&m_app->library());
        model->deleteAt(0);
        // The model goes before the deletion is even written. The notice's action must therefore
        // work without it, through objects that outlive the screen.
        model.reset();
        QVERIFY(settle());
        notices().pressAction();
        QVERIFY(settle());
        QCOMPARE(storedNames(), (QStringList { "A", "B", "C" }));
        QCOMPARE(store().keyAt(0), StoreKey(std::uint32_t(0)));
    }

    void aFailedWriteIsShownAndTheListFollowsTheRollBack_data()
    {
        QTest::addColumn<bool>("restoreFails"); // else the deletion fails
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("after");
        // A failed deletion brings B back, so three names remain. A failed restore leaves the
        // earlier deletion standing, so B stays out.
        QTest::newRow("delete") << false
                                << "The palette could not be deleted: " << QStringList { "A", "B", "C" };
        QTest::newRow("restore") << true << "The palette could not be restored: " << QStringList { "A", "C" };
    }

    void aFailedWriteIsShownAndTheListFollowsTheRollBack()
    {
        QFETCH(bool, restoreFails);
        QFETCH(QString, error);
        QFETCH(QStringList, after);
        saveABC();
        PaletteHistoryModel model(&m_app->library());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        // The fault has to be injected just before the write it is meant for: before deleteAt() in
        // one case, and after the deletion has settled in the other, where it would otherwise stop
        // the deletion instead.
        if (!restoreFails)
            m_app->paletteStore().files().inject(test::FaultyFileSystem::Fault::NoSpace);
        model.deleteAt(1);
        QVERIFY(settle());
        if (restoreFails) {
            m_app->paletteStore().files().inject(test::FaultyFileSystem::Fault::NoSpace);
            notices().pressAction();
            QVERIFY(settle());
        } else {
            // The palette is back; its way back does nothing more.
            QCOMPARE(notices().pendingCount(), 1);
            // The "B deleted" notice is still in front, with the failure waiting behind it.
            // Pressing its action must start no write, as the roll-back has already returned B,
            // and it lets the failure notice come up.
            notices().pressAction();
            QVERIFY(!store().hasPendingWrites());
        }
        QVERIFY(notices().showing());
        const QString text = notices().text();
        QVERIFY2(text.startsWith(error), qPrintable(text));
        QVERIFY2(text.contains(QString::fromStdString(store().files().storeFile.string())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("No space left on device")), qPrintable(text));
        QCOMPARE(notices().pendingCount(), 0);
        QCOMPARE(names(model), after);
        QCOMPARE(storedNames(), after);
        QCOMPARE(reset.count(), 0);
    }

    void rowsOutsideTheListAreIgnored()
    {
        saveABC();
        PaletteHistoryModel model(&m_app->library());
        // The two rows just outside the valid range of 0 to 2. Neither may delete a neighbour or
        // post a notice.
        for (const int row : { -1, 3 })
            model.deleteAt(row);
        QVERIFY(!notices().showing());
        QCOMPARE(store().recordCount(), 3u);
        // index(3) is out of range and gives an invalid index, for which data() must answer with
        // an invalid QVariant and not an empty name.
        QVERIFY(!model.data(model.index(3), PaletteHistoryModel::NameRole).isValid());
    }
};

// The model needs an event loop but no window, so a QCoreApplication is enough here.
QTEST_GUILESS_MAIN(TestPaletteHistoryModel)
#include "tst_palette_history_model.moc"
