// The generator screen's state without its screen: what it computes on each
// change, and saving into a real palette store whose writes can fail.
#include "app/palettes/palette_generator.h"
#include "core/color/hex.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"
#include "core/palette/stored_entries.h"
#include "core/scheme/dynamic_scheme.h"
#include "test_app_services.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace huelark;

// Checks the generator against the core palette functions: a setter is called, then entryList()
// must equal what the matching generate function returns for the same ARGB values. What is tested
// is therefore how the state is passed on, not the colors themselves. The saving cases go through
// the library into the test store, where a write completes later in the event loop, so they wait
// for saved or saveFailed before reading the outcome.
class TestPaletteGenerator : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestAppServices> m_app;
    // Points into m_app, which owns the store, so it may be used only between init() and
    // cleanup().
    test::TestPaletteStore *m_store = nullptr;

    NoticeQueue &notices() { return m_app->notices(); }

private slots:
    // New services for each test keep stored records, queued notices and injected faults from
    // reaching the next one. m_store has to be taken again here because the store it pointed to
    // went with the previous m_app.
    void init()
    {
        m_app = std::make_unique<test::TestAppServices>();
        m_store = &m_app->paletteStore();
    }

    void cleanup() { m_app.reset(); }

    // One generator goes through the whole sequence, so later steps depend on earlier ones: the
    // seed 0x801E88E5 is set once and is still expected in the last comparison, after the kind,
    // the message and the second color have changed.
    void regeneratesOnEveryChange()
    {
        PaletteGenerator generator(&m_app->library());
        // The seed a generator has before any setter is called; its entries must already be there
        // too.
        const Argb blue = 0xFF2196F3;
        QCOMPARE(generator.seedColor().rgba(), blue);
        QCOMPARE(generator.entryList(), generateHighFidelityPalette(blue));

        // The alpha of 0x80 has to reach the generating functions unchanged. QColor::fromRgba
        // keeps it, whereas constructing a QColor directly from the number would make the color
        // opaque.
        generator.setSeedColor(QColor::fromRgba(0x801E88E5));
        QCOMPARE(generator.entryList(), generateHighFidelityPalette(0x801E88E5));
        generator.setGenerationType(PaletteGenerator::Standard);
        QCOMPARE(generator.entryList(), generateStandardPalette(0x801E88E5));

        generator.setChooseSecondColorMessage(QStringLiteral("Pick one"));
        generator.setGenerationType(PaletteGenerator::ContrastPairs);
        QCOMPARE(generator.entryList(), generateContrastPairs(0x801E88E5, std::nullopt, "Pick one"));
        // Without a second color there are no pairs to show, and the list is the single message
        // entry.
        QCOMPARE(generator.entries()->rowCount(), 1);
        // The language changed: the message follows.
        generator.setChooseSecondColorMessage(QStringLiteral("Scegline uno"));
        QCOMPARE(
            generator.entries()->data(generator.entries()->index(0), PaletteEntryModel::TextRole).toString(),
            QStringLiteral("Scegline uno"));

        // The spy starts here, so setting the second color makes the count 1 and clearing it
        // further down makes it 2.
        QSignalSpy secondChanged(&generator, &PaletteGenerator::secondaryColorChanged);
        generator.setSecondaryColor(QColor::fromRgba(0xFFF44336));
        QCOMPARE(secondChanged.count(), 1);
        QVERIFY(generator.hasSecondaryColor());
        QCOMPARE(generator.entryList(), generateContrastPairs(0x801E88E5, 0xFFF44336, "Scegline uno"));
        QCOMPARE(generator.entries()->rowCount(), 9);
        // Translucent seeds show their alpha in the header codes.
        QCOMPARE(generator.entries()->data(generator.entries()->index(0), PaletteEntryModel::BgColorHexRole),
            QVariant(QStringLiteral("801E88E5")));

        // An invalid seed is no seed; an invalid second color is none.
        generator.setSeedColor(QColor());
        // rgba() of an invalid QColor is opaque black, 0xFF000000, so finding the former seed
        // shows that the setter left it alone instead of storing the invalid value.
        QCOMPARE(generator.seedColor().rgba(), 0x801E88E5u);
        generator.setSecondaryColor(QColor());
        QCOMPARE(secondChanged.count(), 2);
        QVERIFY(!generator.hasSecondaryColor());
        QCOMPARE(generator.entryList(), generateContrastPairs(0x801E88E5, std::nullopt, "Scegline uno"));
    }

    void switchingKindsKeepsBothColorsAndLeavesTheWorkingColor()
    {
        // Read before the generator exists, so that a change made by its constructor or by one of
        // the setters would show in the last comparison.
        const QColor working = m_app->services().colorService().color();
        PaletteGenerator generator(&m_app->library());
        QVERIFY(!generator.hasSecondaryColor());
        // With no second color set, the display color falls back to an opaque grey while
        // hasSecondaryColor() stays false. Once a color is set, both getters return that color.
        QCOMPARE(generator.secondaryDisplayColor().rgba(), 0xFF9E9E9Eu);
        generator.setGenerationType(PaletteGenerator::ContrastPairs);
        generator.setSeedColor(QColor::fromRgba(0xFF4CAF50));
        generator.setSecondaryColor(QColor::fromRgba(0xFF3F51B5));
        // The detour goes through a kind that is generated from the seed alone; the second color
        // must survive it although nothing uses it meanwhile.
        generator.setGenerationType(PaletteGenerator::HighFidelity);
        generator.setGenerationType(PaletteGenerator::ContrastPairs);
        QCOMPARE(generator.seedColor().rgba(), 0xFF4CAF50u);
        QCOMPARE(generator.secondaryColor().rgba(), 0xFF3F51B5u);
        QCOMPARE(generator.secondaryDisplayColor().rgba(), 0xFF3F51B5u);
        QCOMPARE(generator.entryList(), generateContrastPairs(0xFF4CAF50, 0xFF3F51B5, ""));
        QCOMPARE(m_app->services().colorService().color(), working);
    }

    void theMaterialSchemeFollowsItsVariantAndContrastInPlace()
    {
        PaletteGenerator generator(&m_app->library());
        // The %1 in the two templates takes the role's name, so a role yields two entries, its
        // name followed by " (chiaro)" and by " (scuro)".
        generator.setLightRoleName(QStringLiteral("%1 (chiaro)"));
        generator.setDarkRoleName(QStringLiteral("%1 (scuro)"));
        generator.setGenerationType(PaletteGenerator::MaterialScheme);
        SchemeRoleModel &roles = *generator.schemeRoles();
        QCOMPARE(roles.rowCount(), int(kSchemeRoleCount));
        // Both spies are attached after the switch to MaterialScheme, so they see just the seed,
        // variant and contrast changes. These must arrive as dataChanged on the same model object,
        // because a reset would make an attached view rebuild its rows.
        QSignalSpy changed(&roles, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&roles, &QAbstractItemModel::modelReset);

        generator.setSeedColor(QColor(0x1E, 0x88, 0xE5));
        generator.setSchemeVariant(2);
        generator.setContrastLevel(1.7); // clamped to 1
        QCOMPARE(generator.contrastLevel(), 1.0);
        generator.setSchemeVariant(9); // no such variant: ignored
        QCOMPARE(generator.schemeVariant(), 2);

        // The expected schemes are computed directly: variant index 2 has to mean Vibrant, the
        // contrast is the clamped 1.0 rather than 1.7, and the last argument chooses light or
        // dark.
        const Scheme light = dynamicScheme(0xFF1E88E5, SchemeVariant::Vibrant, 1.0, false);
        const Scheme dark = dynamicScheme(0xFF1E88E5, SchemeVariant::Vibrant, 1.0, true);
        const EntryList &entries = generator.entryList();
        QCOMPARE(entries.size(), 2 * kSchemeRoleCount);
        // The entries hold the light half first, then the dark half in the same role order, so
        // role i is found at i and at kSchemeRoleCount + i. role.member is a pointer to the Scheme
        // field that holds the role's color.
        for (std::size_t i = 0; i < kSchemeRoleCount; ++i) {
            const SchemeRole &role = kSchemeRoles[i];
            QCOMPARE(entries[i], colorEntry(std::string(role.name) + " (chiaro)", light.*role.member));
            QCOMPARE(entries[kSchemeRoleCount + i],
                colorEntry(std::string(role.name) + " (scuro)", dark.*role.member));
            const QModelIndex row = roles.index(int(i));
            QCOMPARE(roles.data(row, SchemeRoleModel::NameRole).toString().toStdString(), role.name);
            QCOMPARE(
                roles.data(row, SchemeRoleModel::LightColorRole).value<QColor>().rgba(), light.*role.member);
            QCOMPARE(roles.data(row, SchemeRoleModel::DarkHexRole).toString().toStdString(),
                hexCodeUpper(dark.*role.member));
        }
        // How many signals the three changes are split into is left open; that there is no reset
        // is not.
        QVERIFY(changed.count() > 0);
        QCOMPARE(reset.count(), 0);

        // Saved like any palette: the entries as they are.
        QSignalSpy saved(&generator, &PaletteGenerator::saved);
        generator.save(QStringLiteral("Scheme"));
        QVERIFY(saved.wait());
        QCOMPARE(m_store->items().back()->jsonData(), storedTextFromEntries(entries));
    }

    void savingTwiceStoresTwoPalettesOnceWritten()
    {
        PaletteGenerator generator(&m_app->library());
        generator.setSeedColor(QColor::fromRgba(0xFF1E88E5));
        QSignalSpy saved(&generator, &PaletteGenerator::saved);
        QSignalSpy failed(&generator, &PaletteGenerator::saveFailed);
        // Taken before the first save, as the lower bound for the creation times checked at the
        // end.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();

        generator.save(QStringLiteral("New Palette"));
        // Nothing is claimed before the file has it.
        QVERIFY(!notices().showing());
        QCOMPARE(saved.count(), 0);
        QVERIFY(m_store->store()->hasPendingWrites());
        QVERIFY(saved.wait());
        // The signal carries the key of the new record, 0 and then 1. takeFirst() also empties the
        // spy, so the next wait and the next read concern the second save.
        QCOMPARE(saved.takeFirst().at(0).toInt(), 0);
        QVERIFY(!m_store->store()->hasPendingWrites());
        QCOMPARE(notices().text(), QStringLiteral("Palette saved successfully!"));

        generator.save(QStringLiteral("New Palette"));
        QVERIFY(saved.wait());
        QCOMPARE(saved.takeFirst().at(0).toInt(), 1);
        QCOMPARE(failed.count(), 0);
        // The first notice is still up, so the second one waits behind it instead of replacing it.
        QCOMPARE(notices().pendingCount(), 1);

        const auto items = m_store->items();
        QCOMPARE(items.size(), 2u);
        QVERIFY(items[0]->id() != items[1]->id());
        for (const auto &item : items) {
            // The id has the text form of a version 4 UUID: 36 characters, with the version digit
            // opening the third group, at index 8 + 1 + 4 + 1 = 14.
            QCOMPARE(item->id().size(), 36u);
            QCOMPARE(item->id()[14], '4');
            QCOMPARE(item->jsonData(), storedTextFromEntries(generateHighFidelityPalette(0xFF1E88E5)));
            QCOMPARE(item->name(), std::optional<std::string>("New Palette"));
            QVERIFY(!item->flagged());
            QVERIFY(!item->creationDate().isUtc);
            // Dividing microseconds by 1000 drops the fraction of a millisecond, so a palette
            // created in the same millisecond as the first reading gives exactly that number. Both
            // bounds are inclusive for this reason.
            const qint64 created = item->creationDate().microsecondsSinceEpoch / 1000;
            QVERIFY(created >= before && created <= QDateTime::currentMSecsSinceEpoch());
        }
    }

    void aFailedWriteIsReportedNotCelebrated_data() { test::addWriteFaultRows(); }

    void aFailedWriteIsReportedNotCelebrated()
    {
        QFETCH(int, fault);
        QFETCH(QString, systemError);
        PaletteGenerator generator(&m_app->library());
        QSignalSpy saved(&generator, &PaletteGenerator::saved);
        QSignalSpy failed(&generator, &PaletteGenerator::saveFailed);
        // The fault must be in place before save(), since it is the write started there that has
        // to meet it.
        m_store->files().inject(test::FaultyFileSystem::Fault(fault));

        generator.save(QStringLiteral("New Palette"));
        QVERIFY(!notices().showing());
        QVERIFY(failed.wait());
        const QString reason = failed.takeFirst().at(0).toString();
        // Which file and which system error.
        QVERIFY2(reason.contains(QString::fromStdString(m_store->store()->files().storeFile.string())),
            qPrintable(reason));
        QVERIFY2(reason.contains(systemError), qPrintable(reason));
        QCOMPARE(notices().text(), QStringLiteral("The palette could not be saved: ") + reason);
        QCOMPARE(notices().pendingCount(), 0);
        QCOMPARE(saved.count(), 0);
        // The record is out of the store again after the failure, so memory does not hold a
        // palette that the file lacks.
        QCOMPARE(m_store->store()->recordCount(), 0u);

        // The store keeps working: the next save goes through.
        generator.save(QStringLiteral("New Palette"));
        // Nothing clears the fault before this save, so the test relies on an injected fault being
        // spent by the write that failed.
        QVERIFY(saved.wait());
        QCOMPARE(m_store->store()->recordCount(), 1u);
    }

    void theNoticeOutlivesTheScreen()
    {
        // Held by pointer so that it can be destroyed right after save(), before the event loop
        // has run and completed the write. With no generator left to spy on, the test polls the
        // notice queue, which belongs to the services.
        auto generator = std::make_unique<PaletteGenerator>(&m_app->library());
        generator->save(QStringLiteral("New Palette"));
        generator.reset();
        QTRY_VERIFY(notices().showing());
        QCOMPARE(notices().text(), QStringLiteral("Palette saved successfully!"));
        QCOMPARE(m_store->store()->recordCount(), 1u);
    }
};

// Gives the tests a QCoreApplication, hence an event loop without a display. The moc include that
// follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPaletteGenerator)
#include "tst_palette_generator.moc"
