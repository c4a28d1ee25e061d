// Frame times of a color-picker drag over the generator page: the page shows
// contrast pairs with a second color, the seed's picker is open, and the
// mouse drags across the saturation/value area, one step per frame, on the
// software scene graph. Prints the distribution of frame times and how many
// list rows were created or destroyed during the drag.
//   huelark_frame_probe [--seconds N] [--seed-only]
// --seed-only drives the generator's seed color instead of the picker.
#include "delegate_census.h"
#include "distribution.h"
#include "drag_run.h"
#include "fake_platform_services.h"
#include "probe_support.h"

#include "app/language/translation_switcher.h"
#include "app/log/log_categories.h"
#include "app/platform/opengl_facts.h"
#include "app/platform/platform_services.h"
#include "app/startup/app_services.h"
#include "app/theme/bundled_fonts.h"
#include "core/prefs/preference_store.h"

#include <QColor>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <numbers>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

namespace {

constexpr double frameBudgetMs = 16.0;

const char *const windowQml = R"(
import QtQuick
import QtQuick.Controls
import Huelark

ApplicationWindow {
    width: 480
    height: 960
    visible: true
    PaletteGeneratorPage {
        anchors.fill: parent
        initialColor: "#1e88e5"
    }
}
)";

// Waits until the list has built every row it is going to (it builds those
// beyond the visible ones in idle time).
void settle(DelegateCensus &census)
{
    census.scan();
    for (int round = 0; round < 20; ++round) {
        runFor(250);
        if (census.scan() == 0)
            return;
    }
}

// Delivers a mouse event at once, as the window system would, without
// running the event loop.
void sendMouse(QQuickWindow *window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    static ulong timestamp = 0;
    QMouseEvent event(type, at, at, window->mapToGlobal(at),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    event.setTimestamp(timestamp += 16);
    QCoreApplication::sendEvent(window, &event);
}

// Where step k of the drag is, as fractions 0..1 of the area: a Lissajous
// path that crosses it again and again, a few pixels per step.
QPointF dragPoint(int step)
{
    const double t = double(step) * 2.0 * std::numbers::pi;
    return { 0.5 + 0.45 * std::sin(t / 97.0), 0.5 + 0.45 * std::sin(t / 61.0 + 0.7) };
}

struct RunDescription {
    QString driving;
    int rows;
    int seedChanges;
};

void printReport(const DragRun::Result &result, const DelegateCensus &census, const RunDescription &run)
{
    QTextStream out(stdout);
    out << "huelark_frame_probe: " << result.frameTimes.size() << " frames in "
        << QString::number(result.seconds, 'f', 1) << " s, " << run.driving << ", over a list of " << run.rows
        << " contrast-pair entries; software scene graph on " << QGuiApplication::platformName() << Qt::endl
        << "  the seed changed at " << run.seedChanges << " of the steps" << Qt::endl;
    const auto line = [&out](const char *what, const std::vector<double> &samples) {
        out << "  " << qSetFieldWidth(30) << Qt::left << what << qSetFieldWidth(0)
            << Distribution::of(samples, frameBudgetMs).text(frameBudgetMs) << Qt::endl;
    };
    line("frame time, ms", result.frameTimes);
    line("UI-thread CPU per frame, ms", result.cpuTimes);
    line("render alone, ms", result.renderTimes);
    line("frame interval, ms", result.intervals);
    out << "  list rows during the drag: " << census.created() << " created, " << census.destroyed()
        << " destroyed (" << census.live() << " alive)" << Qt::endl;
}

// Sets up the page, runs the drag and prints the report.
void probe(double seconds, bool seedOnly)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    huelark::connectCoreLogToQt();
    // Draws as the program does.
    huelark::preferSoftwareSceneGraphOnEmulatedGpu();
    huelark::loadBundledFonts();
    QTemporaryDir folder;
    huelark::PreferenceStore preferences
        = huelark::PreferenceStore::load(folder.filePath(QStringLiteral("preferences.json")).toStdString());
    huelark::TranslationSwitcher translations(nullptr);
    translations.apply(QStringLiteral("en"));
    huelark::AppServices services(preferences, translations, huelark::test::fakePlatformServices());

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    translations.setEngine(&engine);
    const auto detach = qScopeGuard([&translations] { translations.setEngine(nullptr); });
    engine.loadData(windowQml);
    auto *window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow *>(engine.rootObjects().front());
    if (!window)
        fail(QStringLiteral("the generator page did not load"));
    QQuickItem *page = findItem(window->contentItem(), QStringLiteral("paletteGeneratorPage"));
    QObject *generator = page ? page->findChild<QObject *>(QStringLiteral("generator")) : nullptr;
    QQuickItem *list = findItem(window->contentItem(), QStringLiteral("entryList"));
    if (!generator || !list)
        fail(QStringLiteral("no generator page with a generator and an entry list"));
    if (!waitUntil([window] { return window->isExposed(); }))
        fail(QStringLiteral("the window was never shown"));

    // Contrast pairs with a second color: a header line and pair cards.
    generator->setProperty("secondaryColor", QColor(0xFF, 0xF8, 0xE1));
    generator->setProperty("generationType", 2);
    DelegateCensus census(list->property("contentItem").value<QQuickItem *>());
    settle(census);
    const int rows = list->property("count").toInt();

    std::function<void(int)> step;
    QQuickItem *area = nullptr;
    if (!seedOnly) {
        QMetaObject::invokeMethod(page, "pickColor", Q_ARG(bool, false));
        if (!waitUntil([&] {
                area = findItem(window->contentItem(), QStringLiteral("area"));
                return area && area->isVisible() && area->width() > 0;
            }))
            fail(QStringLiteral("the seed's color picker did not open (try --seed-only)"));
    }
    settle(census); // the dialog's opening transition runs meanwhile
    census.startCounting();

    const QColor seed = generator->property("seedColor").value<QColor>();
    if (area) {
        const auto toWindow = [area](int k) {
            const QPointF at = dragPoint(k);
            return area->mapToScene({ at.x() * area->width(), at.y() * area->height() });
        };
        sendMouse(window, QEvent::MouseButtonPress, toWindow(0), Qt::LeftButton);
        step = [window, toWindow](
                   int k) { sendMouse(window, QEvent::MouseMove, toWindow(k + 1), Qt::LeftButton); };
    } else {
        step = [generator, seed](int k) {
            const QPointF at = dragPoint(k + 1);
            generator->setProperty("seedColor", QColor::fromHsvF(seed.hsvHueF(), at.x(), 1.0 - at.y()));
        };
    }
    // What reached the generator: the steps that changed its seed.
    int seedChanges = 0;
    QColor lastSeed = seed;
    DragRun drag(window, census, [&](int k) {
        step(k);
        const QColor now = generator->property("seedColor").value<QColor>();
        seedChanges += now != lastSeed ? 1 : 0;
        lastSeed = now;
    });
    const DragRun::Result result = drag.run(seconds);
    if (area)
        sendMouse(window, QEvent::MouseButtonRelease, area->mapToScene({}), Qt::NoButton);

    printReport(result, census,
        RunDescription { area ? QStringLiteral("dragging across the seed picker's saturation/value area")
                              : QStringLiteral("changing the generator's seed color"),
            rows, seedChanges });
}

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Frame times of a color-picker drag over the palette generator."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
        QStringLiteral("How long the drag lasts."), QStringLiteral("N"), QStringLiteral("6"));
    const QCommandLineOption seedOnlyOption(QStringLiteral("seed-only"),
        QStringLiteral("Change the generator's seed color each frame instead of dragging in the picker."));
    parser.addOptions({ secondsOption, seedOnlyOption });
    parser.process(application);
    const double seconds = parser.value(secondsOption).toDouble();
    try {
        if (!(seconds > 0))
            fail(QStringLiteral("--seconds wants a positive number"));
        probe(seconds, parser.isSet(seedOnlyOption));
    } catch (const ProbeError &error) {
        QTextStream(stderr) << "huelark_frame_probe: " << error.message << Qt::endl;
        return 1;
    }
    return 0;
}
