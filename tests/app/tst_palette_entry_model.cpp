// The entry model under a changing palette: rows change in place, the list
// grows and shrinks at its end, and a row that changes kind is built anew.
#include "app/palettes/palette_entry_model.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"
#include "core/palette/stored_entries.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace huelark;

// Qt Test keeps the table's cells as QVariant values, which needs the list type registered. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(huelark::EntryList)

namespace {

// What a model told its views, one line per signal.
class ModelEvents : public QObject {
public:
    // Connects with this object as context, so the connections end when either the recorder or the
    // model goes. Only signals sent after construction are recorded.
    explicit ModelEvents(QAbstractItemModel &model)
    {
        // Builds one handler per signal name. The handler keeps just the pointer to the name, so
        // callers must pass text that lives on, such as a literal. Both ends of the range are
        // included: "inserted 3-4" means two rows.
        const auto range = [this](const char *what) {
            return [this, what](const QModelIndex &, int first, int last) {
                lines << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
            };
        };
        connect(&model, &QAbstractItemModel::rowsInserted, this, range("inserted"));
        connect(&model, &QAbstractItemModel::rowsRemoved, this, range("removed"));
        connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                lines << QStringLiteral("changed %1-%2").arg(first.row()).arg(last.row());
            });
        // Resets and layout changes are recorded although no test expects one. A model that
        // rebuilt everything would end with the right rows but fail on this extra line.
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { lines << QStringLiteral("reset"); });
        connect(
            &model, &QAbstractItemModel::layoutChanged, this, [this] { lines << QStringLiteral("layout"); });
    }
    QStringList lines;
};

// Every entry has the same name, so two lists made here differ only in colors and length.
EntryList colors(std::initializer_list<Argb> argbs)
{
    EntryList entries;
    for (const Argb argb : argbs)
        entries.push_back(colorEntry("Color", argb));
    return entries;
}

QVariant role(const PaletteEntryModel &model, int row, PaletteEntryModel::Role role)
{
    return model.data(model.index(row), role);
}

} // namespace

// Most tests fill one model step by step and compare it with a second one filled in a single go,
// or with the list of signals it sent. The tables hold whole palettes, so one row describes a
// complete update.
class TestPaletteEntryModel : public QObject {
    Q_OBJECT

private slots:
    void updatesSignalOnlyWhatChanged_data()
    {
        QTest::addColumn<EntryList>("before");
        QTest::addColumn<EntryList>("after");
        QTest::addColumn<QStringList>("events");

        const EntryList five = colors({ 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005 });
        QTest::newRow("nothing changed") << five << five << QStringList();
        // Rows 1 and 3 are reported apart. A single range 1-3 would have views refresh row 2 for
        // nothing.
        QTest::newRow("two rows apart")
            << five << colors({ 0xFF000001, 0xFF0000AA, 0xFF000003, 0xFF0000BB, 0xFF000005 })
            << QStringList { "changed 1-1", "changed 3-3" };
        QTest::newRow("neighbours together")
            << five << colors({ 0xFF000001, 0xFF0000AA, 0xFF0000BB, 0xFF000004, 0xFF000005 })
            << QStringList { "changed 1-2" };
        // 0xFF000001 and 0x80000001 differ in alpha alone, which must still count as a change.
        QTest::newRow("only alpha") << five
                                    << colors({ 0x80000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005 })
                                    << QStringList { "changed 0-0" };
        // Three rows become five, so the new ones are 3 and 4. The rows already there are equal
        // and stay silent.
        QTest::newRow("grows at the end")
            << colors({ 0xFF000001, 0xFF000002, 0xFF000003 }) << five << QStringList { "inserted 3-4" };
        QTest::newRow("shrinks at the end")
            << five << colors({ 0xFF000001, 0xFF000002 }) << QStringList { "removed 2-4" };
        // Row 0 is reported before rows 2 to 4 go. The order of the lines matters, as the lists
        // are compared item by item.
        QTest::newRow("changes and shrinks")
            << five << colors({ 0xFF0000AA, 0xFF000002 }) << QStringList { "changed 0-0", "removed 2-4" };

        EntryList kindChange = five;
        kindChange[2] = messageEntry("Choose a second color");
        // The row is taken out and put in again at the same place, so no dataChanged is sent for
        // it.
        QTest::newRow("a kind change replaces the row")
            << five << kindChange << QStringList { "removed 2-2", "inserted 2-2" };
        EntryList kindAndValue = kindChange;
        kindAndValue[3] = colorEntry("Color", 0xFF0000AA);
        // Removing and inserting one row at 2 leaves the number of row 3 as it was, so its change
        // is still reported as 3. The two neighbours don't merge, as they need different signals.
        QTest::newRow("kind and value changes side by side")
            << five << kindAndValue << QStringList { "removed 2-2", "inserted 2-2", "changed 3-3" };

        // A seed dragged a little: "On Primary" and "On Secondary" (tone
        // 100, white for every hue), "Background" (tone 99 of a nearly grey
        // palette of almost the same hue) and the fixed "Error" stay.
        QTest::newRow("seed moved") << generateHighFidelityPalette(0xFF2196F3)
                                    << generateHighFidelityPalette(0xFF1E88E5)
                                    << QStringList { "changed 0-0", "changed 2-3", "changed 5-5" };
        // The eight color rows give way to nine rows of other kinds. The first eight are replaced
        // as one run, and the ninth is then added as growth at the end.
        QTest::newRow("kind switched")
            << generateHighFidelityPalette(0xFF2196F3) << generateContrastPairs(0xFF2196F3, 0xFFF44336, "")
            << QStringList { "removed 0-7", "inserted 0-7", "inserted 8-8" };
        // Without a second color the palette is a single message row. Choosing one replaces that
        // row and adds eight more, rows 1 to 8.
        QTest::newRow("second color chosen") << generateContrastPairs(0xFF2196F3, std::nullopt, "Choose")
                                             << generateContrastPairs(0xFF2196F3, 0xFFF44336, "Choose")
                                             << QStringList { "removed 0-0", "inserted 0-0", "inserted 1-8" };
    }

    void updatesSignalOnlyWhatChanged()
    {
        QFETCH(EntryList, before);
        QFETCH(EntryList, after);
        QFETCH(QStringList, events);

        PaletteEntryModel model;
        // The tester watches the model from the first fill on and checks that its signals, row
        // counts and indexes agree. A breach is reported as a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEntries(before);
        // Set up between the two fills, so the rows of the first are not in the record.
        ModelEvents seen(model);
        model.setEntries(after);
        QCOMPARE(seen.lines, events);
        // Right signals alone don't prove right contents, so the rows are counted here and
        // compared role by role below.
        QCOMPARE(model.rowCount(), int(after.size()));
        // The rows read as a fresh model of `after` would.
        PaletteEntryModel fresh;
        // This model has never held another palette, so a value left over from the one before
        // would show up as a difference.
        fresh.setEntries(after);
        for (int row = 0; row < model.rowCount(); ++row) {
            for (const int r : model.roleNames().keys())
                QCOMPARE(model.data(model.index(row), r), fresh.data(fresh.index(row), r));
        }
    }

    void theFirstFillInsertsRows()
    {
        PaletteEntryModel model;
        // Unlike in the test above, the recorder is there before the first fill, which must arrive
        // as an insertion and not as a reset.
        ModelEvents seen(model);
        model.setEntries(colors({ 0xFF000001, 0xFF000002 }));
        QCOMPARE(seen.lines, QStringList { "inserted 0-1" });
    }

    void rolesCarryEachKindsValues()
    {
        PaletteEntryModel model;
        // One entry of each kind. The checks below use their positions: header 0, pair 1, spacer
        // 2, message 3 and color 4.
        model.setEntries(
            { headerEntry(0x802196F3, 0xFFF44336), pairEntry("Primary", 0xFF2196F3, 0xFF000000, 7.25),
                spacerEntry(), messageEntry("Scegli un secondo colore"), colorEntry("Primary", 0x802196F3) });

        using R = PaletteEntryModel;
        const QStringList kinds { "header", "pair", "spacer", "message", "color" };
        for (int row = 0; row < kinds.size(); ++row)
            QCOMPARE(role(model, row, R::KindRole).toString(), kinds[row]);

        // A header carries its colors as text: eight upper-case digits, alpha first and no "#".
        QCOMPARE(role(model, 0, R::BgColorHexRole).toString(), QStringLiteral("802196F3"));
        QCOMPARE(role(model, 0, R::FgColorHexRole).toString(), QStringLiteral("FFF44336"));
        QCOMPARE(role(model, 1, R::NameRole).toString(), QStringLiteral("Primary"));
        // rgba() packs the color with alpha in the top byte, the same layout as the constants. The
        // "u" keeps both sides of the comparison unsigned.
        QCOMPARE(role(model, 1, R::BgRole).value<QColor>().rgba(), 0xFF2196F3u);
        QCOMPARE(role(model, 1, R::FgRole).value<QColor>().rgba(), 0xFF000000u);
        QCOMPARE(role(model, 1, R::RatioRole).toDouble(), 7.25);
        QCOMPARE(role(model, 3, R::TextRole).toString(), QStringLiteral("Scegli un secondo colore"));
        // Alpha is kept: a translucent seed shows a translucent card.
        QCOMPARE(role(model, 4, R::ColorRole).value<QColor>().rgba(), 0x802196F3u);
        QCOMPARE(role(model, 4, R::NameRole).toString(), QStringLiteral("Primary"));

        // roleNames() returns a hash, whose order is not fixed, so the names are sorted before
        // they are compared.
        const QStringList names = [&] {
            QStringList names;
            for (const QByteArray &name : model.roleNames())
                names << QString::fromLatin1(name);
            names.sort();
            return names;
        }();
        // Views written in QML reach the values through these names, so a renamed role breaks them
        // without a compile error. The added parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(names,
            (QStringList {
                "bg", "bgColorHex", "color", "fg", "fgColorHex", "kind", "name", "ratio", "text" }));
    }

    // A saved palette reads back as the rows it was saved from.
    void storedPalettesReadAsTheirLiveRows_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::newRow("high fidelity") << generateHighFidelityPalette(0xFF2196F3);
        QTest::newRow("standard, translucent seed") << generateStandardPalette(0x801E88E5);
        QTest::newRow("contrast pairs") << generateContrastPairs(0xFF2196F3, 0xFFF44336, "");
        // With no second color this palette holds nothing but its message row.
        QTest::newRow("message only") << generateContrastPairs(0xFF2196F3, std::nullopt, "Scegli un colore");
        // The ratio of black on white is 21, a whole number, which JSON may carry without a
        // decimal point. It has to read back equal to 21.0.
        QTest::newRow("black on white") << EntryList { pairEntry("Primary", 0xFFFFFFFF, 0xFF000000, 21.0) };
    }

    void storedPalettesReadAsTheirLiveRows()
    {
        QFETCH(EntryList, entries);
        PaletteEntryModel live;
        live.setEntries(entries);
        PaletteEntryModel decoded;
        QAbstractItemModelTester tester(&decoded, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The round trip goes from entries to stored text, to decoded entries, to the model. The
        // live model gets the same entries directly, so a value lost on the way shows up as a
        // difference.
        decoded.setDecodedEntries(decodeStoredEntries(storedTextFromEntries(entries)));
        QCOMPARE(decoded.rowCount(), live.rowCount());
        for (int row = 0; row < live.rowCount(); ++row) {
            for (const int r : live.roleNames().keys())
                QCOMPARE(decoded.data(decoded.index(row), r), live.data(live.index(row), r));
        }
        // The same rows again, in either form, change nothing.
        ModelEvents seen(decoded);
        // The model was filled with decoded entries and now gets the live ones, then the decoded
        // ones again. Rows have to be compared by what they show, not by the form they came in.
        decoded.setEntries(entries);
        decoded.setDecodedEntries(decodeStoredEntries(storedTextFromEntries(entries)));
        QCOMPARE(seen.lines, QStringList());
    }

    // What a damaged element shows. An invalid expected color means none.
    void damagedEntriesShowWhatIsReadable_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        // Tells whether a warning is expected. Odd values that can still be read pass without one.
        QTest::addColumn<bool>("logged");

        const QColor none;
        // The same color as 4280391411, the decimal form in the stored texts below, as JSON has no
        // hexadecimal numbers.
        const QColor blue = QColor::fromRgba(0xFF2196F3);
        // An element that is not an object still gives a row, of kind "color" with no name and no
        // color. The next three rows hold other such elements.
        QTest::newRow("a number") << "[7]"
                                  << "color"
                                  << "" << none << true;
        QTest::newRow("null") << "[null]"
                              << "color"
                              << "" << none << true;
        QTest::newRow("an array") << R"([["Primary",4280391411]])"
                                  << "color"
                                  << "" << none << true;
        QTest::newRow("a text") << R"(["Primary"])"
                                << "color"
                                << "" << none << true;
        // What can be read is kept: the name shows although the color is missing.
        QTest::newRow("no color") << R"([{"name":"Primary"}])"
                                  << "color"
                                  << "Primary" << none << true;
        QTest::newRow("color as text") << R"([{"name":"Primary","color":"#2196F3"}])"
                                       << "color"
                                       << "Primary" << none << true;
        // The number ends in .5, so it is no whole color value and is not rounded to one.
        QTest::newRow("color as a fraction") << R"([{"name":"Primary","color":4280391411.5}])"
                                             << "color"
                                             << "Primary" << none << true;
        // The low 32 bits of -1 are all set, which gives 0xFFFFFFFF, opaque white.
        QTest::newRow("negative color, low 32 bits") << R"([{"name":"White","color":-1}])"
                                                     << "color"
                                                     << "White" << QColor::fromRgba(0xFFFFFFFF) << false;
        // 4294967551 is 2 to the power of 32 plus 255. The low 32 bits leave 0x000000FF, a blue
        // with alpha 0, and no warning is given.
        QTest::newRow("color beyond 32 bits") << R"([{"name":"Blue","color":4294967551}])"
                                              << "color"
                                              << "Blue" << QColor::fromRgba(0x000000FF) << false;
        // A name that is not text reads as empty. The color beside it is still good, so the row
        // shows and nothing is logged.
        QTest::newRow("name as a number") << R"([{"name":5,"color":4280391411}])"
                                          << "color"
                                          << "" << blue << false;
        // An entry of a type not known here is read as a color, so its name and color still show.
        // A type that is not text is handled alike in the next row.
        QTest::newRow("unknown type") << R"([{"type":"swatch","name":"Primary","color":4280391411}])"
                                      << "color"
                                      << "Primary" << blue << false;
        QTest::newRow("type as a number") << R"([{"type":1,"name":"Primary","color":4280391411}])"
                                          << "color"
                                          << "Primary" << blue << false;
        // A pair missing one of its values falls back to a color row. It has no "color" value, and
        // "bg" is not taken in its place, so only the name is left.
        QTest::newRow("pair without ratio") << R"([{"type":"pair","name":"Primary","bg":4280391411,"fg":0}])"
                                            << "color"
                                            << "Primary" << none << true;
        // "7.25" in quotes is text and is not converted, so the pair counts as incomplete.
        QTest::newRow("pair with ratio as text")
            << R"([{"type":"pair","name":"Primary","bg":4280391411,"fg":0,"ratio":"7.25"}])"
            << "color"
            << "Primary" << none << true;
        QTest::newRow("pair without fg")
            << R"([{"type":"pair","name":"Primary","bg":4280391411,"ratio":7.25}])"
            << "color"
            << "Primary" << none << true;
        QTest::newRow("header without text color") << R"([{"type":"header","bgColorHex":"FF2196F3"}])"
                                                   << "color"
                                                   << "" << none << true;
        // The background is a valid color number, but a header needs both its colors as text.
        QTest::newRow("header with a number")
            << R"([{"type":"header","bgColorHex":4280391411,"fgColorHex":"FFF44336"}])"
            << "color"
            << "" << none << true;
        QTest::newRow("message without text") << R"([{"type":"message"}])"
                                              << "color"
                                              << "" << none << true;
        // A spacer needs no values, so it can't be incomplete. The extra name does no harm and can
        // still be read from the row.
        QTest::newRow("spacer with more") << R"([{"type":"spacer","name":"x"}])"
                                          << "spacer"
                                          << "x" << none << false;
    }

    void damagedEntriesShowWhatIsReadable()
    {
        QFETCH(QString, stored);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QColor, color);
        QFETCH(bool, logged);
        // ignoreMessage has to come before the message. It also fails the test if the warning
        // never arrives, so the rows marked as logged prove that it is written. The 0 is the
        // position of the damaged entry.
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Palette entry 0 "));
        PaletteEntryModel model;
        model.setDecodedEntries(decodeStoredEntries(stored.toStdString()));
        // A damaged entry is not dropped: its row stays, so the rows after it would keep their
        // positions.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(role(model, 0, PaletteEntryModel::KindRole).toString(), kind);
        QCOMPARE(role(model, 0, PaletteEntryModel::NameRole).toString(), name);
        const QColor shown = role(model, 0, PaletteEntryModel::ColorRole).value<QColor>();
        // Validity is compared first, because the rgba() of an invalid color says nothing; it
        // could pass for a real black.
        QCOMPARE(shown.isValid(), color.isValid());
        if (color.isValid())
            QCOMPARE(shown.rgba(), color.rgba());
    }

    void aWholeRatioIsANumber()
    {
        PaletteEntryModel model;
        // The ratio is written as 21, without a fraction, and must still make a full pair.
        // 4294967295 is 0xFFFFFFFF and 4278190080 is 0xFF000000, so this is black on white.
        model.setDecodedEntries(decodeStoredEntries(
            R"([{"type":"pair","name":"Primary","bg":4294967295,"fg":4278190080,"ratio":21}])"));
        QCOMPARE(role(model, 0, PaletteEntryModel::RatioRole), QVariant(21.0));
        QCOMPARE(role(model, 0, PaletteEntryModel::BgRole).value<QColor>().rgba(), 0xFFFFFFFFu);
        QCOMPARE(role(model, 0, PaletteEntryModel::FgRole).value<QColor>().rgba(), 0xFF000000u);
    }
};

QTEST_GUILESS_MAIN(TestPaletteEntryModel)
#include "tst_palette_entry_model.moc"
