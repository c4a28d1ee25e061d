// What opening and sharing a saved palette costs: the detail page of a
// palette of contrast pairs (nine entries), or of N colors, in a 440-wide
// window. Prints the time from creating the page to its first frame and the
// memory that added, then, per share, the time from pressing share to the
// first frame that shows the share sheet, the PDF's pages and size, and the
// process's peak memory so far. The scene graph is Qt's default unless
// QT_QUICK_BACKEND says otherwise; the share sheet is the desktop's (ours on
// Linux), so the probe runs in a private data folder and never touches the
// user's palettes.
//   huelark_share_probe [--rounds N] [--colors N]
#include "probe_support.h"

#include "app/language/translation_switcher.h"
#include "app/log/log_categories.h"
#include "app/palettes/sharing/palette_sharer.h"
#include "app/platform/opengl_facts.h"
#include "app/platform/pdf_writer.h"
#include "app/platform/platform_services.h"
#include "app/platform/share_service.h"
#include "app/startup/app_services.h"
#include "app/startup/startup.h"
#include "app/theme/bundled_fonts.h"
#include "core/models/palette_item.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/palette_entry.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

// A statically linked QML module is registered only if something refers to its plugin; without
// these two lines the imports in windowQml could fail to resolve.
Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

namespace {

// A share on a busy machine may take seconds.
constexpr int longWaitMs = 180000;

// The loader starts inactive so that openPage() decides when the page is created and can time it.
// The share sheet sits outside the loader, already built before the clock starts. The object names
// are how probe() finds the items, so they must match the strings there.
const char *const windowQml = R"(
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

ApplicationWindow {
    width: 440
    height: 900
    visible: true
    Loader {
        objectName: "pageLoader"
        anchors.fill: parent
        active: false
        sourceComponent: PaletteDetailPage {
            objectName: "paletteDetailPage"
            paletteKey: 0
        }
    }
    ShareSheet {
        objectName: "probeShareSheet"
        sheet: ShareService.sheet
    }
}
)";

// Saves the palette the probe shares: contrast pairs, or `colors` colors
// when above 0; gives its entry count.
std::size_t addPalette(huelark::Store &store, int colors)
{
    huelark::EntryList entries;
    if (colors > 0) {
        // Multiplying by an odd number and keeping 24 bits gives different colors for the first
        // 2^24 indexes: 0 gives black, 1 gives 9E3779, and 2 gives 13C6EF2, cut to 3C6EF2. The top
        // byte stays FF, so they are opaque.
        for (int i = 0; i < colors; ++i)
            entries.push_back(huelark::colorEntry(
                "Color " + std::to_string(i + 1), 0xFF000000u | std::uint32_t(i * 0x9E3779u & 0xFFFFFFu)));
    } else {
        entries = huelark::generateContrastPairs(0xFF1E88E5, 0xFFFFF8E1, "Choose a second color.");
    }
    const auto item = huelark::PaletteItem::createNew("Probe", huelark::storedTextFromEntries(entries));
    bool written = false;
    store.appendRecord(item, [&written](std::exception_ptr) { written = true; });
    // The append reports back through a callback, so the event loop has to run here; probe() loads
    // the window only after this returns.
    if (!waitUntil([&written] { return written; }, longWaitMs))
        fail(QStringLiteral("the palette was never written"));
    return entries.size();
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMegabytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The kernel writes a key, a colon, a tab, padding and a number in kB. Skipping one character
    // past the key and trimming leaves the number in front: "VmRSS:", a tab and "204800 kB" give
    // 200. A key that is not found, or a system without this file, gives 0.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

// Both memory figures are growth of the resident size since just before the loader was activated,
// not totals.
struct Opened {
    double firstFrameMs = 0;
    double addedAtFirstFrameMb = 0;
    double addedSettledMb = 0;
};

// From creating the detail page to the first frame that shows it.
Opened openPage(QQuickWindow *window, QObject *loader)
{
    Opened opened;
    const double before = statusMegabytes("VmRSS:");
    bool shown = false;
    // Status 1 is Loader.Ready, so frames swapped before the page exists don't count. The signal
    // can come from a render thread; with the window as context the lambda runs on the window's
    // thread, where reading the loader's property and setting the flag need no lock.
    const auto frames = QObject::connect(window, &QQuickWindow::frameSwapped, window,
        [&shown, loader] { shown = shown || loader->property("status").toInt() == 1; });
    QElapsedTimer clock;
    // Must start before the activation: the loader is not asynchronous, so setProperty() itself
    // creates the page, and that is part of the cost measured.
    clock.start();
    loader->setProperty("active", true);
    if (!waitUntil([&shown] { return shown; }, longWaitMs))
        fail(QStringLiteral("the detail page never showed"));
    opened.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    QObject::disconnect(frames);
    opened.addedAtFirstFrameMb = statusMegabytes("VmRSS:") - before;
    // Leaves a second for work the page puts off until after its first frame, then measures
    // against the same starting value.
    runFor(1000);
    opened.addedSettledMb = statusMegabytes("VmRSS:") - before;
    return opened;
}

struct Shared {
    double ms = 0;
    int pages = 0;
    double fileMb = 0;
};

int pagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Counts page objects by their type entry. The last character class keeps out the page tree's
    // own "/Type /Pages", so one tree node over three pages gives 3. It relies on the page
    // dictionaries standing uncompressed in the file.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 maps each byte to one character, so the binary streams in the PDF cannot upset the
    // decoding.
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(page));
}

// Press share; stop at the first frame drawn with the share sheet open.
Shared shareOnce(QQuickWindow *window, QQuickItem *page, QObject *shareSheet)
{
    Shared shared;
    bool sheetShown = false;
    // Both connections are made before share is invoked, so that neither the hand-over nor the
    // first frame with the sheet can be missed. The flag stays true once set, even if later frames
    // differ.
    const auto frames = QObject::connect(window, &QQuickWindow::frameSwapped, window,
        [&sheetShown, shareSheet] { sheetShown = sheetShown || shareSheet->property("visible").toBool(); });
    QString path;
    auto *sharer = page->findChild<huelark::PaletteSharer *>(QStringLiteral("sharer"));
    const auto handedOver = QObject::connect(
        sharer, &huelark::PaletteSharer::handedOver, window, [&path](const QString &file) { path = file; });
    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(page, "share");
    if (!waitUntil([&sheetShown] { return sheetShown; }, longWaitMs))
        fail(QStringLiteral("the share sheet never showed"));
    // Read before the PDF is opened and searched, which keeps that work out of the measured time.
    shared.ms = double(clock.nsecsElapsed()) / 1e6;
    QObject::disconnect(frames);
    QObject::disconnect(handedOver);
    shared.pages = pagesOf(path);
    shared.fileMb = double(QFileInfo(path).size()) / (1024 * 1024);
    QMetaObject::invokeMethod(shareSheet, "close");
    // The next round must start with the sheet hidden; if it were still visible, the first frame
    // swapped would end that round's wait before its own share had finished.
    if (!waitUntil([shareSheet] { return !shareSheet->property("visible").toBool(); }))
        fail(QStringLiteral("the share sheet did not close"));
    return shared;
}

QString graphicsApiName(QQuickWindow *window)
{
    // Asks the renderer in use rather than the settings, as the software scene graph may have been
    // chosen by the call in probe().
    switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("OpenGL");
    default:
        return QStringLiteral("another graphics API");
    }
}

void probe(int rounds, int colors)
{
    // The style has to be set before QML that imports Qt Quick Controls is loaded; later calls
    // have no effect.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    huelark::connectCoreLogToQt();
    // Draws as the program does.
    huelark::preferSoftwareSceneGraphOnEmulatedGpu();
    huelark::loadBundledFonts();
    // Declared before the context and the services, so it is destroyed after them and the folder
    // is removed only once they are gone.
    QTemporaryDir folder;
    // Has to come before runStartup(), so that the data folder is looked up inside the temporary
    // one.
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    huelark::AppContext context;
    huelark::runStartup(context, QStringLiteral("HuelarkShareProbe"));
    huelark::TranslationSwitcher translations(nullptr);
    translations.apply(QStringLiteral("en"));
    huelark::AppServices services(
        *context.preferences, translations, huelark::PlatformServices::desktop(), context.paletteItems);
    // Written into the same store the services were given, and before the page that asks for
    // palette key 0 is created.
    const std::size_t entryCount = addPalette(*context.paletteItems, colors);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    translations.setEngine(&engine);
    // Runs before the engine is destroyed, also when fail() throws below, so the switcher is not
    // left with a pointer to a dead engine.
    const auto detach = qScopeGuard([&translations] { translations.setEngine(nullptr); });
    engine.loadData(windowQml);
    auto *window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow *>(engine.rootObjects().front());
    if (!window)
        fail(QStringLiteral("the window did not load"));
    QObject *loader = window->findChild<QObject *>(QStringLiteral("pageLoader"));
    QObject *shareSheet = window->findChild<QObject *>(QStringLiteral("probeShareSheet"));
    if (!loader || !shareSheet)
        fail(QStringLiteral("no page loader and share sheet"));
    // A window that is not exposed swaps no frames, and the waits in openPage() and shareOnce()
    // depend on them.
    if (!waitUntil([window] { return window->isExposed(); }))
        fail(QStringLiteral("the window was never shown"));
    // Lets the empty window finish its own first frames, so their time and memory are less likely
    // to be charged to the page.
    runFor(500);

    QTextStream out(stdout);
    out << "huelark_share_probe: a palette of " << entryCount << " entries in a " << window->width()
        << "-wide window, " << graphicsApiName(window) << " scene graph on "
        << QGuiApplication::platformName() << Qt::endl;
    const Opened opened = openPage(window, loader);
    // Can be looked up only now, since the loader created the page inside openPage().
    QQuickItem *page = findItem(window->contentItem(), QStringLiteral("paletteDetailPage"));
    if (!page)
        fail(QStringLiteral("no detail page"));
    out << QStringLiteral("  open: first frame after %1 ms, %2 MB more memory then, %3 MB a second later")
               .arg(opened.firstFrameMs, 0, 'f', 1)
               .arg(opened.addedAtFirstFrameMb, 0, 'f', 1)
               .arg(opened.addedSettledMb, 0, 'f', 1)
        << Qt::endl
        << "  round   press share to share sheet ms   pages   PDF MB   peak memory so far MB" << Qt::endl;
    std::vector<double> totals;
    for (int i = 1; i <= rounds; ++i) {
        const Shared shared = shareOnce(window, page, shareSheet);
        totals.push_back(shared.ms);
        // The last column is the process's high-water mark, which does not fall between rounds: a
        // round that needs less than an earlier one repeats the earlier figure.
        out << QStringLiteral("  %1   %2   %3   %4   %5")
                   .arg(i, 5)
                   .arg(shared.ms, 30, 'f', 1)
                   .arg(shared.pages, 5)
                   .arg(shared.fileMb, 6, 'f', 1)
                   .arg(statusMegabytes("VmHWM:"), 21, 'f', 0)
            << Qt::endl;
    }
    std::sort(totals.begin(), totals.end());
    // main() asks for at least one round, so the list is not empty. Five rounds give the third
    // smallest as median; with an even number it is the upper of the middle two, the third of
    // four.
    out << "  press share to share sheet: median " << QString::number(totals[totals.size() / 2], 'f', 1)
        << " ms, best " << QString::number(totals.front(), 'f', 1) << " ms, worst "
        << QString::number(totals.back(), 'f', 1) << " ms" << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("How long sharing a saved palette takes."));
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("How many shares."),
        QStringLiteral("N"), QStringLiteral("5"));
    parser.addOption(roundsOption);
    const QCommandLineOption colorsOption(QStringLiteral("colors"),
        QStringLiteral("A palette of N colors instead of nine contrast pairs."), QStringLiteral("N"),
        QStringLiteral("0"));
    parser.addOption(colorsOption);
    parser.process(application);
    // Text that is not a number converts to 0, so it means one round for --rounds and the contrast
    // pairs for --colors, as do negative values. Either kind of error ends the probe with exit
    // code 1, after the objects in probe() have been destroyed.
    try {
        probe(
            std::max(1, parser.value(roundsOption).toInt()), std::max(0, parser.value(colorsOption).toInt()));
    } catch (const ProbeError &error) {
        QTextStream(stderr) << "huelark_share_probe: " << error.message << Qt::endl;
        return 1;
    } catch (const huelark::StartupError &error) {
        QTextStream(stderr) << "huelark_share_probe: " << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
