// The objects behind the Color Formats page: the recent colors, the formats
// chosen, and the page's view of the working color.
#include "app/color/color_format_choice.h"
#include "app/color/color_service.h"
#include "app/color/picked_color_history.h"
#include "app/color/working_color_formats.h"
#include "core/prefs/preference_store.h"
#include "preference_file.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace huelark;

// Each slot writes the preference file it starts from through storeWith(), then checks both the
// object and, through stored(), what went back to the file.
class TestColorFormats : public QObject {
    Q_OBJECT

    test::PreferenceFile m_file;

    std::unique_ptr<PreferenceStore> storeWith(const QByteArray &content)
    {
        return m_file.storeWith(content);
    }
    // Parsed anew at each call, so a check sees the file as it is at that moment.
    QJsonObject stored() const { return QJsonDocument::fromJson(m_file.content()).object(); }

    // The rows from top to bottom, read through the model as a view would read them.
    static QStringList hexes(const PickedColorHistory &history)
    {
        QStringList texts;
        for (int row = 0; row < history.rowCount(); ++row)
            texts.append(history.data(history.index(row), PickedColorHistory::HexRole).toString());
        return texts;
    }

private slots:
    void historyKeepsTheNewestFirstInPlace()
    {
        auto preferences = storeWith({});
        PickedColorHistory history(*preferences);
        QSignalSpy resets(&history, &QAbstractItemModel::modelReset);
        QSignalSpy moves(&history, &QAbstractItemModel::rowsMoved);
        history.add(QColor(0x1e, 0x88, 0xe5));
        history.addCopiedText(QStringLiteral("RED"));
        // 50% alpha is 127.5 of 255, rounded to 0x80. The history writes it last, as CSS does, and
        // leaves it out for opaque colors.
        history.addCopiedText(QStringLiteral("rgb(0 0 255 / 50%)"));
        // Text that is no color is passed over, so the list has three rows, not four.
        history.addCopiedText(QStringLiteral("not a color"));
        QCOMPARE(hexes(history), QStringList({ "#0000ff80", "#ff0000", "#1e88e5" }));
        // The color is compared, not its spelling: this is the oldest row in capitals, so that row
        // moves to the top and none is added.
        history.addCopiedText(QStringLiteral("#1E88E5"));
        QCOMPARE(hexes(history), QStringList({ "#1e88e5", "#0000ff80", "#ff0000" }));
        // New colors are inserted and only the repeated one moves, hence a single move.
        QCOMPARE(moves.count(), 1);
        // A wide color is remembered as the sRGB color it maps to.
        history.addCopiedText(QStringLiteral("color(display-p3 1 0 0)"));
        QCOMPARE(hexes(history).first(), QStringLiteral("#ff0b0c"));
        // The whole list is stored as one string, newest first, with spaces between the colors.
        QCOMPARE(stored().value("huelark.pickedColors").toString(),
            QStringLiteral("#ff0b0c #1e88e5 #0000ff80 #ff0000"));
        // Counted over the whole test: a reset would make a view drop its scroll position and
        // rebuild its rows.
        QCOMPARE(resets.count(), 0);
    }

    void historyHoldsTwentyAndDropsTheOldest()
    {
        auto preferences = storeWith({});
        PickedColorHistory history(*preferences);
        QSignalSpy removals(&history, &QAbstractItemModel::rowsRemoved);
        // Twenty-five different reds, so none is merged with an earlier one. With room for twenty,
        // 0 to 4 fall off the end, one removal each, and 5 to 24 stay.
        for (int i = 0; i < 25; ++i)
            history.add(QColor(i, 0, 0));
        QCOMPARE(history.rowCount(), PickedColorHistory::capacity);
        QCOMPARE(history.colorAt(0), QColor(24, 0, 0));
        QCOMPARE(history.colorAt(19), QColor(5, 0, 0));
        QCOMPARE(removals.count(), 5);
    }

    void historyComesBackFromTheFileSkippingWhatIsNotAColor()
    {
        // Only hex codes count here: "red" is skipped although addCopiedText() takes names. The
        // repeated #1e88e5 and the codes with bad letters or five digits go too, which leaves two.
        auto preferences = storeWith(QByteArray("{\"huelark.pickedColors\":\"#1e88e5 #GGGGGG red #ff000080 "
                                                "#1e88e5 #12345\",\"huelark.themeMode\":2}"));
        PickedColorHistory history(*preferences);
        QCOMPARE(hexes(history), QStringList({ "#1e88e5", "#ff000080" }));
        // Another type leaves the list empty and the file as it is.
        auto wrongType = storeWith(QByteArray("{\"huelark.pickedColors\":7}"));
        PickedColorHistory empty(*wrongType);
        QCOMPARE(empty.rowCount(), 0);
        // The 7 is still there, so loading a value of the wrong type does not write over it.
        QCOMPARE(stored().value("huelark.pickedColors").toInt(), 7);
    }

    void formatChoiceStartsWithEveryFormatAndKeepsTheUsersOrder()
    {
        auto preferences = storeWith({});
        ColorFormatChoice choice(*preferences);
        QCOMPARE(choice.shownFormats(), ColorFormatChoice::defaultOrder());
        QCOMPARE(choice.rowCount(), 17);
        QSignalSpy moves(&choice, &QAbstractItemModel::rowsMoved);
        // The second number is the row's final place. From hex, srgb, srgb-linear the first move
        // gives oklch, hex, srgb, and the second gives hex, srgb, oklch, srgb-linear.
        choice.move(12, 0); // oklch first
        choice.move(0, 2); // and then third
        // Row 1 is srgb by now. Hiding it leaves it in its row, so it adds nothing to the count of
        // moves.
        choice.setShown(1, false);
        choice.move(99, 0); // nothing
        QCOMPARE(moves.count(), 2);
        const QStringList shown = choice.shownFormats();
        QCOMPARE(shown.mid(0, 3), QStringList({ "hex", "oklch", "srgb-linear" }));
        QVERIFY(!shown.contains("srgb"));
        // Only the shown formats are stored, in their order; the hidden ones are known by their
        // absence.
        QCOMPARE(stored().value("huelark.colorFormats").toString(), shown.join(u' '));
        // A new run reads it back; the hidden follow, still hidden.
        ColorFormatChoice again(*storeWith(QJsonDocument(stored()).toJson()));
        QCOMPARE(again.shownFormats(), shown);
        // Since the file does not hold a hidden format's place, srgb comes back in the last of the
        // 17 rows instead of row 1.
        QCOMPARE(
            again.data(again.index(16), ColorFormatChoice::FormatRole).toString(), QStringLiteral("srgb"));
        QVERIFY(!again.data(again.index(16), ColorFormatChoice::ShownRole).toBool());
    }

    void formatChoiceSkipsUnknownStoredFormats()
    {
        ColorFormatChoice choice(
            *storeWith(QByteArray("{\"huelark.colorFormats\":\"oklch lab nope oklch\"}")));
        // The unknown name and the second "oklch" are dropped, and the formats not named stay
        // hidden.
        QCOMPARE(choice.shownFormats(), QStringList({ "oklch", "lab" }));
        ColorFormatChoice none(*storeWith(QByteArray("{\"huelark.colorFormats\":\"\"}")));
        QCOMPARE(none.shownFormats(), QStringList());
    }

    void workingColorTakesAnyCssTextAndKeepsTheUnmappedColor()
    {
        ColorService service;
        WorkingColorFormats formats;
        formats.setColorService(&service);
        QSignalSpy changes(&formats, &WorkingColorFormats::colorChanged);
        formats.acceptText(QStringLiteral("hsl(208 79% 51%)"));
        // The service holds the 8-bit sRGB color. This one lies within sRGB, so nothing had to be
        // mapped.
        QCOMPARE(service.hexCode(), QStringLiteral("#1f89e5"));
        QVERIFY(!formats.mapped());
        QCOMPARE(formats.texts().value("hex").toString(), QStringLiteral("#1f89e5"));

        formats.acceptText(QStringLiteral("color(display-p3 1 0 0)"));
        // The service gets the mapped color, while the formats object keeps the one that was typed
        // for the unmapped texts and the chroma.
        QCOMPARE(service.argb(), 0xFFFF0B0CU);
        QVERIFY(formats.mapped());
        QCOMPARE(formats.unmappedP3Text(), QStringLiteral("color(display-p3 1 0 0)"));
        QCOMPARE(formats.unmappedOklchText(), QStringLiteral("oklch(0.648574 0.299485 28.958)"));
        // The formats show the working color: the mapped one.
        QCOMPARE(formats.texts().value("hex").toString(), QStringLiteral("#ff0b0c"));
        // The chroma is still that of the typed color, 0.299, so it lies above what sRGB can show
        // at this lightness and hue.
        QVERIFY(formats.chroma() > formats.srgbChromaLimit());

        // The working color changed elsewhere: the kept color goes.
        service.updateColorFromRgb(0, 0, 0);
        // Keeping the old wide color here would describe a color that the service no longer has.
        QVERIFY(!formats.mapped());
        QCOMPARE(formats.lightness(), 0.0);
        // One signal for each of the two texts and one for the change made on the service itself.
        QCOMPARE(changes.count(), 3);
    }

    void workingColorNamesWhereATextGoesWrong()
    {
        ColorService service;
        WorkingColorFormats formats;
        formats.setColorService(&service);
        QSignalSpy serviceChanges(&service, &ColorService::colorChanged);
        formats.acceptText(QStringLiteral("rgb(30, 136 229)"));
        // Positions count from 1: the 13th character is the first digit of 229, where a comma was
        // due after the earlier one.
        QCOMPARE(formats.errorPosition(), 13);
        // A text with an error leaves the working color as it was.
        QCOMPARE(serviceChanges.count(), 0);
        formats.acceptText(QString());
        // No character has position 0, so it can stand for "no error"; an empty field is not
        // marked as wrong.
        QCOMPARE(formats.errorPosition(), 0);
    }

    void oklchEditorSetsTheMappedColor()
    {
        ColorService service;
        WorkingColorFormats formats;
        formats.setColorService(&service);
        formats.setOklch(0.7, 0.35, 150);
        QVERIFY(formats.mapped());
        // The editor gets back the chroma it asked for, not the mapped color's lower one;
        // otherwise its slider would jump while dragged.
        QCOMPARE(formats.chroma(), 0.35);
        QCOMPARE(formats.hue(), 150.0);
        QVERIFY(formats.srgbChromaLimit() < 0.35);
        // Within sRGB at this lightness and hue, so the color is shown as it is and the mapped
        // flag must clear.
        formats.setOklch(0.7, 0.05, 150);
        QVERIFY(!formats.mapped());
        QCOMPARE(service.color().alpha(), 255);
    }
};

QTEST_GUILESS_MAIN(TestColorFormats)
#include "tst_color_formats.moc"
