// The contrast page's state and the palette audit behind the accessibility
// view: measures follow every change, fixes pass their target, and the
// audit's rows change in place as a palette changes.
#include "app/accessibility/contrast_checker.h"
#include "app/accessibility/palette_audit_model.h"
#include "app/palettes/palette_entry_model.h"
#include "core/contrast/nearest_passing.h"
#include "core/contrast/pair_contrast.h"
#include "core/palette/palette_entry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace huelark;

namespace {

// Every entry gets the same name, so the checks below can tell entries apart only by color and
// position.
EntryList colorEntries(std::initializer_list<Argb> argbs)
{
    EntryList entries;
    for (const Argb argb : argbs)
        entries.push_back(colorEntry("Color", argb));
    return entries;
}

// `row` is the flat index into the matrix: text row times color count, plus background column.
// With four colors, text 2 on background 3 is row 2 * 4 + 3 = 11.
QVariant cell(const PaletteAuditModel &audit, int row, const char *role)
{
    AuditRowsModel *cells = const_cast<PaletteAuditModel &>(audit).cells();
    // The role is found by searching roleNames() backwards from its name. A name the model does
    // not have gives key 0, which is Qt::DisplayRole, so a misspelt role reads another role
    // instead of failing here.
    return cells->data(cells->index(row), cells->roleNames().key(role));
}

} // namespace

// Each slot builds its own models and shares nothing with the others, so the slots can run alone
// or in any order.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void checkerMeasuresTheTextAsSeen()
    {
        ContrastChecker checker;
        QSignalSpy colors(&checker, &ContrastChecker::colorsChanged);
        checker.setTextColor(QColor::fromRgba(0x80000000));
        checker.setBackgroundColor(QColor::fromRgba(0x80FFFFFF)); // alpha dropped
        QCOMPARE(checker.backgroundColor(), QColor::fromRgba(0xFFFFFFFF));
        // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel, which is 0x7F.
        QCOMPARE(checker.seenTextColor(), QColor::fromRgba(0xFF7F7F7F));
        // The half-transparent text goes in as it is, not the flattened grey, so the checker's
        // numbers must count the alpha just as measurePair does.
        const PairContrast pair = measurePair(0x80000000, 0xFFFFFFFF);
        QCOMPARE(checker.wcagRatio(), pair.wcagRatio);
        QCOMPARE(checker.apcaLc(), pair.apcaLc);
        QCOMPARE(colors.count(), 1); // the background was white already
        // An invalid color is ignored: the count of 1 below must not move.
        checker.setTextColor(QColor());
        QCOMPARE(colors.count(), 1);
    }

    void bandsFollowTheAbsoluteLc()
    {
        // Lc is negative for light text on dark, so the first two rows, 106 and -107.9, must land
        // in one band. The rows at 63.1 and 58.1 lie on either side of a step between two bands.
        const struct {
            QRgb text;
            QRgb background;
            ContrastChecker::ApcaBand band;
        } cases[] = {
            { 0xFF000000, 0xFFFFFFFF, ContrastChecker::PreferredBodyText }, // 106
            { 0xFFFFFFFF, 0xFF000000, ContrastChecker::PreferredBodyText }, // -107.9
            { 0xFF888888, 0xFFFFFFFF, ContrastChecker::OtherText }, // 63.1
            { 0xFF112233, 0xFF444444, ContrastChecker::NotUsable }, // 8.3
            { 0xFF000000, 0xFFAAAAAA, ContrastChecker::LargeText }, // 58.1
        };
        for (const auto &c : cases) {
            // A new checker for each row, so that no color is left over from the row before.
            ContrastChecker checker;
            checker.setTextColor(QColor::fromRgba(c.text));
            checker.setBackgroundColor(QColor::fromRgba(c.background));
            QCOMPARE(checker.apcaBand(), c.band);
        }
    }

    void fixesPassTheTargetAndApplyOnRequest()
    {
        ContrastChecker checker; // red F44336 on white: 3.68:1
        QVERIFY(!checker.passesTarget());
        QSignalSpy results(&checker, &ContrastChecker::resultsChanged);
        // The target's number also indexes allContrastTargets, so the enum must stay without gaps
        // and in the order of that array.
        for (int t = ContrastChecker::Aa; t <= ContrastChecker::Lc90; ++t) {
            const auto target = ContrastChecker::Target(t);
            checker.setTarget(target);
            const auto expected
                = nearestPassingText(0xFFF44336, 0xFFFFFFFF, allContrastTargets[std::size_t(t)]);
            // An invalid color stands for "no fix": it must appear exactly where
            // nearestPassingText finds nothing.
            QCOMPARE(checker.fixText().isValid(), expected.has_value());
            if (expected)
                QCOMPARE(checker.fixText().rgba(), *expected);
        }
        // The loop sets eight targets and the first is no change, which leaves seven signals, one
        // for each real change.
        QCOMPARE(results.count(), 7); // Aa was the target already

        // The loop ended on Lc90, so the target has to be put back before the fix for Aa is read.
        checker.setTarget(ContrastChecker::Aa);
        // Taken before it is applied, because applying it changes the text color that the fix is
        // worked out from.
        const QColor fix = checker.fixText();
        checker.applyFixText();
        QCOMPARE(checker.textColor(), fix);
        QVERIFY(checker.passesTarget());
        QVERIFY(ContrastChecker::reaches(ContrastChecker::Aa, checker.wcagRatio(), checker.apcaLc()));

        // Mid grey cannot reach 7:1 with anything: no fix to apply.
        checker.setBackgroundColor(QColor::fromRgba(0xFF777777));
        // A color's ratios against white and against black multiply to 21. For #777777 they are
        // about 4.48 and 4.69, so neither end gets near 7.
        checker.setTarget(ContrastChecker::Aaa);
        QVERIFY(!checker.fixText().isValid());
        QVERIFY(!checker.fixBackground().isValid());
        // With no fix to be had, applying must leave both colors alone rather than set an invalid
        // one.
        const QColor text = checker.textColor();
        checker.applyFixText();
        checker.applyFixBackground();
        QCOMPARE(checker.textColor(), text);
        QCOMPARE(checker.backgroundColor(), QColor::fromRgba(0xFF777777));
    }

    void swapKeepsTheBackgroundOpaque()
    {
        ContrastChecker checker;
        // Half transparent on purpose: as text this color may keep its alpha, but once swapped it
        // becomes the background, which has to be opaque.
        checker.setTextColor(QColor::fromRgba(0x802196F3));
        checker.setBackgroundColor(QColor::fromRgba(0xFFF5F5F5));
        QSignalSpy colors(&checker, &ContrastChecker::colorsChanged);
        checker.swap();
        // Both colors change, yet listeners hear of it once, so none of them sees a half-swapped
        // pair.
        QCOMPARE(colors.count(), 1);
        QCOMPARE(checker.textColor(), QColor::fromRgba(0xFFF5F5F5));
        // The alpha is simply dropped. The blue is not blended with the old background, which
        // would have given a paler color.
        QCOMPARE(checker.backgroundColor(), QColor::fromRgba(0xFF2196F3));
        QCOMPARE(checker.wcagRatio(), measurePair(0xFFF5F5F5, 0xFF2196F3).wcagRatio);
    }

    void simulatedClampsTheSeverity()
    {
        const QColor red = QColor::fromRgba(0xFFF44336);
        // Severity is held to 0 through 1: -1.0 acts as 0.0 and gives the color back unchanged,
        // and 2.0 acts as 1.0.
        QCOMPARE(ContrastChecker::simulated(red, ContrastChecker::Deutan, 0.0), red);
        QCOMPARE(ContrastChecker::simulated(red, ContrastChecker::Deutan, -1.0), red);
        QCOMPARE(ContrastChecker::simulated(red, ContrastChecker::Deutan, 2.0),
            ContrastChecker::simulated(red, ContrastChecker::Deutan, 1.0));
        QCOMPARE(ContrastChecker::simulated(red, ContrastChecker::Deutan, 1.0), QColor::fromRgba(0xFFA4932E));
        // Full green has a linear luminance of 0.7152, which encodes to about 0.8625 in sRGB;
        // times 255 that is 220, or 0xDC in each channel.
        QCOMPARE(ContrastChecker::simulated(QColor::fromRgba(0xFF00FF00), ContrastChecker::Achroma, 1.0),
            QColor::fromRgba(0xFFDCDCDC));
    }

    void auditFollowsTheEntriesInPlace()
    {
        PaletteEntryModel entries;
        // Red, green, a pair (blue on white) and red again: four distinct colors.
        EntryList list = colorEntries({ 0xFFF44336, 0xFF4CAF50 });
        // A pair adds two colors, text first: blue becomes number 2 and white number 3.
        list.push_back(pairEntry("Pair", 0xFF2196F3, 0xFFFFFFFF, 3.12));
        // The same red as the first entry, so it must not add a fifth row and column.
        list.push_back(colorEntry("Again", 0xFFF44336));
        entries.setEntries(list);

        PaletteAuditModel audit;
        // Attached before the entries are, so that the tester also watches the first filling of
        // the matrix.
        QAbstractItemModelTester cellsTester(
            audit.cells(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        audit.setEntries(&entries);
        QCOMPARE(audit.colorCount(), 4);
        QCOMPARE(audit.cells()->rowCount(), 16);
        // Row 2 (blue) as text on column 3 (white), and back.
        QCOMPARE(cell(audit, 2 * 4 + 3, "textColor").value<QColor>(), QColor::fromRgba(0xFF2196F3));
        QCOMPARE(cell(audit, 2 * 4 + 3, "backgroundColor").value<QColor>(), QColor::fromRgba(0xFFFFFFFF));
        // Lc depends on which color is the text, so the two directions are measured apart. The
        // WCAG ratio is the same both ways, as the comparison of the "wcag" cells shows.
        QCOMPARE(cell(audit, 2 * 4 + 3, "apca").toDouble(), measurePair(0xFF2196F3, 0xFFFFFFFF).apcaLc);
        QCOMPARE(cell(audit, 3 * 4 + 2, "apca").toDouble(), measurePair(0xFFFFFFFF, 0xFF2196F3).apcaLc);
        QCOMPARE(cell(audit, 3 * 4 + 2, "wcag"), cell(audit, 2 * 4 + 3, "wcag"));
        // Cell 0 is red on itself, where the ratio is the lowest there is, 1:1.
        QCOMPARE(cell(audit, 0, "wcag").toDouble(), 1.0);
        AuditRowsModel *deutan = audit.collisionsOf(ContrastChecker::Deutan);
        QCOMPARE(deutan->rowCount(), 1);
        QCOMPARE(deutan->data(deutan->index(0), deutan->roleNames().key("firstHex")).toString(), "#F44336");

        // One color changes: rows change in place, nothing is reset.
        QSignalSpy reset(audit.cells(), &QAbstractItemModel::modelReset);
        // Both spies start after the first filling, so they count only what the edits below cause.
        QSignalSpy changed(audit.cells(), &QAbstractItemModel::dataChanged);
        // One step of blue, still unlike the others, so the count stays at four. Seven cells use
        // this color (4 + 4 - 1), but the test asks only for some dataChanged, not for a certain
        // split into ranges.
        list[1] = colorEntry("Color", 0xFF4CAF51);
        entries.setEntries(list);
        QCOMPARE(reset.count(), 0);
        QVERIFY(changed.count() > 0);
        QCOMPARE(audit.cells()->rowCount(), 16);

        // A color less: the matrix shrinks at its end.
        QSignalSpy counts(&audit, &PaletteAuditModel::colorCountChanged);
        // The first removal takes the repeated red and changes no color count; the second takes
        // the pair, and blue and white with it.
        list.pop_back();
        list.pop_back();
        entries.setEntries(list);
        QCOMPARE(audit.colorCount(), 2);
        QCOMPARE(audit.cells()->rowCount(), 4);
        // One setEntries() call gives one count signal, although two colors went.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(reset.count(), 0);
        // A null entry model is allowed and empties the audit.
        audit.setEntries(nullptr);
        QCOMPARE(audit.colorCount(), 0);
    }

    // The matrix grows with the square of the count: an inactive audit
    // holds nothing, and an active one at most kMaxColors colors.
    void auditIsBoundedAndIdleWhenInactive()
    {
        PaletteEntryModel entries;
        EntryList list;
        // The factor is odd, so all 300 products differ in their low 24 bits. From i = 255 on they
        // run over into the alpha byte, where the OR with 0xFF absorbs the overflow: 255 gives
        // 0xFF0100FD.
        for (Argb i = 0; i < 300; ++i)
            list.push_back(colorEntry("Color", 0xFF000000u | (i * 0x010203u)));
        entries.setEntries(list);
        PaletteAuditModel audit;
        // Switched off before the entries arrive, so the audit is never filled in the first place.
        audit.setActive(false);
        audit.setEntries(&entries);
        QCOMPARE(audit.colorCount(), 0);
        QCOMPARE(audit.cells()->rowCount(), 0);
        // Truncation tells of colors left out of a filled audit, so an idle one reports none even
        // with 300 waiting.
        QVERIFY(!audit.truncated());
        // Switching on must pick up the entries given while idle, without a second setEntries().
        audit.setActive(true);
        QCOMPARE(audit.colorCount(), PaletteAuditModel::kMaxColors);
        QCOMPARE(audit.cells()->rowCount(), PaletteAuditModel::kMaxColors * PaletteAuditModel::kMaxColors);
        QVERIFY(audit.truncated());
    }
};

// A QCoreApplication is enough for QColor and the item models, so the test needs no display.
QTEST_GUILESS_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
