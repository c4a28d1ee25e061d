// The color picker's state without its dialog: what the "Hex" field keeps
// and picks, colors rounded to 8 bits without drifting, a grey or black that
// keeps its hue and saturation, alpha, and a screen pick that counts only
// while asked for and open.
#include "app/color/color_picker_model.h"
#include "app/color/color_tools.h"
#include "fake_screen_color_picker.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace huelark;

namespace {

using Gesture = std::function<void(ColorPickerModel &)>;
using Answer = std::function<void(FakeScreenColorPicker &)>;

// Alpha comes first here, unlike the field's #RRGGBBAA. The padding keeps small alphas readable:
// 0x01FF0000 would otherwise lose its leading zero.
QString hex(QRgb argb)
{
    return QString::number(argb, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

// rgba() rounds to 8 bits, so this text cannot show a finer value left in the color; eightBit() is
// there for that.
QString hex(const QColor &color)
{
    return hex(color.rgba());
}

// Whether every channel is a whole 8-bit value, as the picker promises.
bool eightBit(const QColor &color)
{
    // QColor holds 16 bits a channel and widens an 8-bit value v to v * 257, so 0x21 becomes
    // 0x2121. A remainder therefore means a value between two 8-bit steps.
    const QRgba64 wide = color.rgba64();
    return wide.red() % 257 == 0 && wide.green() % 257 == 0 && wide.blue() % 257 == 0
        && wide.alpha() % 257 == 0;
}

} // namespace

// Makes the two function types usable as columns of a test table. The macro specializes a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Answer)

class TestColorPickerModel : public QObject {
    Q_OBJECT

private slots:
    // Typed one character at a time over the whole of "#2196F3FF", then at
    // the end of what the field kept.
    void hexField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Written as hex() writes it, alpha first, while "shownAfter" is in the field's own order
        // with alpha last.
        QTest::addColumn<QString>("picked"); // empty: nothing picked
        QTest::addColumn<QString>("shownAfter");

        // Three digits are doubled one by one, A to AA, and the color is opaque.
        QTest::newRow("3 digits after #") << "#abc"
                                          << "#ABC"
                                          << "FFAABBCC"
                                          << "#AABBCCFF";
        QTest::newRow("6 digits") << "1e88e5"
                                  << "1E88E5"
                                  << "FF1E88E5"
                                  << "#1E88E5FF";
        // The # decides where alpha stands: with it the 80 comes last, without it, as in the next
        // row, first. Both rows name the same color.
        QTest::newRow("8 digits after # are RRGGBBAA") << "#1E88E580"
                                                       << "#1E88E580"
                                                       << "801E88E5"
                                                       << "#1E88E580";
        QTest::newRow("8 digits are AARRGGBB") << "801e88e5"
                                               << "801E88E5"
                                               << "801E88E5"
                                               << "#1E88E580";
        // Without a # the eight digits left read as alpha 1E and color 88E5FF, so the field shows
        // #88E5FF1E once it is left.
        QTest::newRow("a ninth digit is cut") << "1E88E5FF0"
                                              << "1E88E5FF"
                                              << "1E88E5FF"
                                              << "#88E5FF1E";
        QTest::newRow("bad characters dropped") << "#1x2y3z"
                                                << "#123"
                                                << "FF112233"
                                                << "#112233FF";
        // The # is dropped because a digit came before it, and the space because it is no digit.
        QTest::newRow("# only in front") << "a#b c"
                                         << "ABC"
                                         << "FFAABBCC"
                                         << "#AABBCCFF";
        // The three-digit prefix was a code: it stays applied.
        QTest::newRow("5 digits keep the last code") << "#12345"
                                                     << "#12345"
                                                     << "FF112233"
                                                     << "#112233FF";
        // Too short for a code, so nothing is picked and leaving the field brings back the color
        // it opened with.
        QTest::newRow("2 digits name nothing") << "#12"
                                               << "#12"
                                               << ""
                                               << "#2196F3FF";
    }

    void hexField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, picked);
        QFETCH(QString, shownAfter);

        ColorPickerModel model;
        // This QColor constructor ignores the alpha byte of its number, so the color is opaque
        // whatever that byte says.
        model.start(QColor(0xFF2196F3));
        QCOMPARE(model.hexText(), QStringLiteral("#2196F3FF"));
        QSignalSpy pickedSpy(&model, &ColorPickerModel::colorPicked);
        QSignalSpy textSpy(&model, &ColorPickerModel::hexTextChanged);

        QString field;
        for (const QChar ch : typed) {
            // The field is null only before the first character, which thus replaces the selected
            // text. Later ones go after what the model kept, not after what was typed.
            field = (field.isNull() ? QString() : model.hexText()) + ch;
            // Cleared for each character, since the check below is about this one edit.
            textSpy.clear();
            const int cursor = model.editHex(field, int(field.size()));
            // Typing happens at the end, so the cursor must stay there even when the character was
            // dropped.
            QCOMPARE(cursor, int(model.hexText().size()));
            // A dropped character must be taken out of the field again.
            if (model.hexText() != field)
                QCOMPARE(textSpy.count(), 1);
        }
        QCOMPARE(model.hexText(), kept);
        if (picked.isEmpty()) {
            // No prefix of the typed text may have picked anything either.
            QCOMPARE(pickedSpy.count(), 0);
            QCOMPARE(hex(model.color()), QStringLiteral("FF2196F3"));
        } else {
            // Codes may be met on the way: "1e88e5" already names a color at its third digit. Only
            // the last report has to be the expected one.
            QVERIFY(pickedSpy.count() > 0);
            QCOMPARE(hex(pickedSpy.last().at(0).value<QColor>()), picked);
            QCOMPARE(hex(model.color()), picked);
        }

        // Leaving the field replaces the typed text with the full code of the current color.
        model.finishHexEdit();
        QCOMPARE(model.hexText(), shownAfter);
    }

    void hexFieldKeepsTheCursorAmongWhatSurvives_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursorAfter");

        // Cursor 4 stands after "#1x2"; without the x that is "#12", so it moves to 3.
        QTest::newRow("after a dropped character") << "#1x2y3z" << 4 << "#123" << 3;
        QTest::newRow("before the dropped ones") << "#1x2y3z" << 2 << "#123" << 2;
        QTest::newRow("lower case kept in place") << "#abc" << 2 << "#ABC" << 2;
        // Cursor 3 stands after "a#b"; the # goes and the cursor ends up after "AB", at 2.
        QTest::newRow("a second # before the cursor") << "a#bc" << 3 << "ABC" << 2;
    }

    void hexFieldKeepsTheCursorAmongWhatSurvives()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, cursorAfter);

        // No start() here: filtering the text and placing the cursor must not depend on a color
        // having been set.
        ColorPickerModel model;
        QCOMPARE(model.editHex(text, cursor), cursorAfter);
        QCOMPARE(model.hexText(), kept);
    }

    void colorsOutsideTheFieldReachItOnlyOnceTheUserLeavesIt()
    {
        ColorPickerModel model;
        model.start(QColor(0xFF2196F3));
        // A half-typed code, which leaves the color alone and the field still being edited.
        model.editHex(QStringLiteral("#12"), 3);
        model.pickAlpha(0.5);
        // The alpha has changed, but rewriting the field now would take the text away from whoever
        // is typing.
        QCOMPARE(model.hexText(), QStringLiteral("#12"));
        model.finishHexEdit();
        QCOMPARE(model.hexText(), QStringLiteral("#2196F380"));
        // The edit is over, so the field follows at once: 0.25 * 255 = 63.75 rounds to 64, or
        // 0x40.
        model.pickAlpha(0.25);
        QCOMPARE(model.hexText(), QStringLiteral("#2196F340"));
    }

    // Any 8-bit color, taken up and given back by the coordinates it sets,
    // comes back exactly: no gesture that returns to where it was drifts.
    void roundTripWithoutDrift_data()
    {
        QTest::addColumn<QRgb>("argb");

        // Greys, black and white have no hue of their own, 0xFF010203 has very few steps to
        // compute a hue from, and 0x01FF0000 is almost transparent. These lose the most if
        // coordinates are taken back from rounded colors.
        for (const QRgb argb : { 0xFF2196F3u, 0xFF010203u, 0xFFFEFDFCu, 0x80408040u, 0x01FF0000u, 0xFF000000u,
                 0xFF808080u, 0xFFFFFFFFu, 0xFF7F0080u, 0xC0123456u })
            QTest::newRow(qPrintable(hex(argb))) << argb;
    }

    void roundTripWithoutDrift()
    {
        QFETCH(QRgb, argb);

        ColorPickerModel model;
        model.start(QColor::fromRgba(argb));
        QCOMPARE(hex(model.color()), hex(argb));
        QCOMPARE(model.hexText(), ColorTools::pickerHexText(QColor::fromRgba(argb)));
        QSignalSpy pickedSpy(&model, &ColorPickerModel::colorPicked);

        // Each coordinate is picked where it already is. The color comes out the same, so none of
        // the three calls may report a pick.
        model.pickHue(model.hue());
        model.pickSaturationValue(model.saturation(), model.value());
        model.pickAlpha(model.alpha());
        QCOMPARE(pickedSpy.count(), 0);

        const double hue = model.hue();
        // Thirty hues up to 211.7 degrees away, wrapped at 360, each of which rounds the color
        // anew.
        for (int step = 0; step < 30; ++step)
            model.pickHue(std::fmod(hue + 7.3 * step, 360));
        model.pickHue(hue);
        model.pickAlpha(0.377);
        // Alpha also leaves and returns, and the color must match to the last bit after all of it.
        model.pickAlpha(QColor::fromRgba(argb).alphaF());
        QCOMPARE(hex(model.color()), hex(argb));
        // Every color reported on the way is tested, not just the last, since a page may store any
        // of them.
        for (const QList<QVariant> &reported : pickedSpy)
            QVERIFY2(
                eightBit(reported.at(0).value<QColor>()), qPrintable(hex(reported.at(0).value<QColor>())));
        QVERIFY(eightBit(model.color()));
    }

    // From #2196F3 (hue 206.6°, saturation 210 / 243, value 243 / 255).
    void gestures_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("reports");

        // Computed by QColor, because the hue has no short exact decimal.
        const double hue = 360 * double(QColor(0xFF2196F3).hsvHueF());
        // The largest channel is 0xF3 = 243 and the smallest 0x21 = 33, so saturation is (243 -
        // 33) / 243.
        const double saturation = 210.0 / 243;
        const double value = 243.0 / 255;
        QTest::newRow("saturation 0: a grey keeps the hue")
            << Gesture([](ColorPickerModel &m) { m.pickSaturationValue(0, 0.5); }) << hue << 0.0 << 0.5
            << "FF808080" << 1;
        // Hue 206.6 at half saturation and value gives 64, 99 and 128, or 406380. Had the grey
        // reset the hue to 0, this would be a dark red.
        QTest::newRow("then saturation moves off the grey in that hue") << Gesture([](ColorPickerModel &m) {
            m.pickSaturationValue(0, 0.5);
            m.pickSaturationValue(0.5, 0.5);
        }) << hue << 0.5 << 0.5 << "FF406380" << 2;
        QTest::newRow("value 0: black keeps hue and saturation")
            << Gesture([](ColorPickerModel &m) { m.pickSaturationValue(0.5, 0); }) << hue << 0.5 << 0.0
            << "FF000000" << 1;
        // The hue is remembered for when the value rises again, but black stays black, so only the
        // first step is reported.
        QTest::newRow("a hue for black changes nothing shown") << Gesture([](ColorPickerModel &m) {
            m.pickSaturationValue(0.5, 0);
            m.pickHue(10);
        }) << 10.0 << 0.5 << 0.0 << "FF000000" << 1;
        // The value is 128 / 255 and not 0.5, since it is taken from the 8-bit color. Nothing is
        // reported, as the color came from outside.
        QTest::newRow("a grey set from outside keeps the hue")
            << Gesture([](ColorPickerModel &m) { m.setColor(QColor(0xFF808080)); }) << hue << 0.0
            << 128.0 / 255 << "FF808080" << 0;
        QTest::newRow("black typed keeps hue and saturation")
            << Gesture([](ColorPickerModel &m) { m.editHex(QStringLiteral("#000"), 4); }) << hue << saturation
            << 0.0 << "FF000000" << 1;
        // 360 is kept as it is, so a thumb at the end of the hue bar does not jump to its start,
        // though the color is the same red as at 0.
        QTest::newRow("hue 360 is hue 0") << Gesture([](ColorPickerModel &m) {
            m.pickSaturationValue(1, 1);
            m.pickHue(360);
        }) << 360.0 << 1.0 << 1.0 << "FFFF0000"
                                          << 2;
        QTest::newRow("alpha changes alpha alone") << Gesture([](ColorPickerModel &m) { m.pickAlpha(0.5); })
                                                   << hue << saturation << value << "802196F3" << 1;
        // The color has to survive alpha 0, or coming back to 1 would show something else.
        QTest::newRow("transparent keeps its color") << Gesture([](ColorPickerModel &m) {
            m.pickAlpha(0);
            m.pickAlpha(1);
        }) << hue << saturation << value << "FF2196F3"
                                                     << 2;
        // 0.0005 of saturation moves the smallest channel by 243 * 0.0005, about 0.12, too little
        // for another 8-bit value. The thumb moves all the same.
        QTest::newRow("a move that rounds to the same color reports nothing") << Gesture(
            [saturation, value](ColorPickerModel &m) { m.pickSaturationValue(saturation + 0.0005, value); })
                                                                              << hue << saturation + 0.0005
                                                                              << value << "FF2196F3" << 0;
    }

    void gestures()
    {
        QFETCH(Gesture, gesture);
        QFETCH(double, hue);
        QFETCH(double, saturation);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(int, reports);

        ColorPickerModel model;
        model.start(QColor(0xFF2196F3));
        QSignalSpy pickedSpy(&model, &ColorPickerModel::colorPicked);
        gesture(model);
        // Coordinates are floating point and get a small tolerance; the color is compared exactly.
        QVERIFY(qAbs(model.hue() - hue) < 1e-4);
        QVERIFY(qAbs(model.saturation() - saturation) < 1e-4);
        QVERIFY(qAbs(model.value() - value) < 1e-4);
        QCOMPARE(hex(model.color()), shown);
        QCOMPARE(pickedSpy.count(), reports);
        if (reports > 0)
            QCOMPARE(hex(pickedSpy.last().at(0).value<QColor>()), shown);
    }

    // A page feeding back each reported color must not snap the thumbs to
    // the rounded color; any other color moves them there.
    void settingTheColorReportsNothing_data()
    {
        QTest::addColumn<bool>("feedBack");
        QTest::addColumn<double>("saturation");

        QTest::newRow("the color just reported") << true << 0.9;
        QTest::newRow("another color") << false << 1.0;
    }

    void settingTheColorReportsNothing()
    {
        QFETCH(bool, feedBack);
        QFETCH(double, saturation);

        ColorPickerModel model;
        model.start(QColor(0xFFFF0000));
        // The channels round to 128 and 13, and a saturation worked back from those is 115 / 128,
        // about 0.898. Finding exactly 0.9 later therefore proves that it was not recomputed.
        model.pickSaturationValue(0.9, 0.5);
        QSignalSpy pickedSpy(&model, &ColorPickerModel::colorPicked);
        QSignalSpy coordinatesSpy(&model, &ColorPickerModel::coordinatesChanged);
        // Pure green is the other color: hue 120 and saturation 1, so the coordinates must move
        // there.
        model.setColor(feedBack ? model.color() : QColor(0xFF00FF00));
        QCOMPARE(pickedSpy.count(), 0);
        // Feeding back the same color is no change at all. Another color moves all coordinates in
        // one signal.
        QCOMPARE(coordinatesSpy.count(), feedBack ? 0 : 1);
        QCOMPARE(model.saturation(), saturation);
        QVERIFY(qAbs(model.hue() - (feedBack ? 0 : 120)) < 1e-4);
    }

    void screenPick_data()
    {
        // Runs while the screen pick is still open, between the request and its answer.
        QTest::addColumn<Gesture>("before");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("picked"); // empty: nothing picked

        const Gesture none = [](ColorPickerModel &) {};
        const Answer color = [](FakeScreenColorPicker &p) { p.answer(QColor(0xFF1E88E5)); };
        QTest::newRow("answered") << none << color << "FF1E88E5";
        QTest::newRow("cancelled") << none << Answer([](FakeScreenColorPicker &p) { p.cancel(); }) << "";
        QTest::newRow("failed") << none
                                << Answer([](FakeScreenColorPicker &p) { p.fail(QStringLiteral("no")); })
                                << "";
        // Closing the picker gives up the request, so a late answer must not change its color.
        QTest::newRow("answered after closing")
            << Gesture([](ColorPickerModel &m) { m.setActive(false); }) << color << "";
        // Closed and opened again: the new opening asked for nothing.
        QTest::newRow("answered after reopening") << Gesture([](ColorPickerModel &m) {
            m.setActive(false);
            m.setActive(true);
        }) << color << "";
    }

    void screenPick()
    {
        QFETCH(Gesture, before);
        QFETCH(Answer, answer);
        QFETCH(QString, picked);

        FakeScreenColorPicker screen;
        ColorPickerModel model;
        model.setScreenPicker(&screen);
        model.setActive(true);
        model.start(QColor(0xFF2196F3));
        QSignalSpy pickedSpy(&model, &ColorPickerModel::colorPicked);

        // Only asks: the answer comes later from the screen picker, which stays busy until then.
        model.pickFromScreen();
        QCOMPARE(screen.pickRequests(), 1);
        QVERIFY(screen.busy());
        before(model);
        answer(screen);
        // The screen picker is free again after any kind of answer, also when the model no longer
        // wanted it.
        QVERIFY(!screen.busy());
        if (picked.isEmpty()) {
            QCOMPARE(pickedSpy.count(), 0);
            QCOMPARE(hex(model.color()), QStringLiteral("FF2196F3"));
        } else {
            QCOMPARE(pickedSpy.count(), 1);
            QCOMPARE(hex(pickedSpy.at(0).at(0).value<QColor>()), picked);
            // A screen pick comes from outside the field, which nobody is editing here, so its
            // text follows at once.
            QCOMPARE(model.hexText(), QStringLiteral("#1E88E5FF"));
        }

        // A later answer that nobody here asked for changes nothing.
        pickedSpy.clear();
        // Asked of the screen picker directly, as another user of the same object would. The model
        // hears the answer but has no request of its own open.
        screen.pick();
        screen.answer(QColor(0xFF000000));
        QCOMPARE(pickedSpy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestColorPickerModel)
#include "tst_color_picker_model.moc"
