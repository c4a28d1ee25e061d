// How long sharing a saved palette takes: the detail page of a palette of
// contrast pairs (nine entries) in a 440-wide window, shared several times
// over. Prints, per round, the capture and the PDF each on their own, and the
// whole flow from pressing share to the first frame that shows the share
// sheet. The scene graph is Qt's default unless QT_QUICK_BACKEND says
// otherwise; the share sheet is the desktop's (ours on Linux), so the probe
// runs in a private data folder and never touches the user's palettes.
//   huelark_share_probe [--rounds N]
#include "probe_support.h"

#include "l10n/translation_switcher.h"
#include "log/log_categories.h"
#include "models/palette_item.h"
#include "palette/contrast_pairs.h"
#include "platform/pdf_writer.h"
#include "platform/platform_services.h"
#include "platform/share_service.h"
#include "platform/sheet_capture.h"
#include "startup/app_services.h"
#include "startup/startup.h"
#include "theme/bundled_fonts.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

namespace {

// A share on a busy machine may take seconds.
constexpr int longWaitMs = 30000;

const char *const windowQml = R"(
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

ApplicationWindow {
    width: 440
    height: 900
    visible: true
    PaletteDetailPage {
        anchors.fill: parent
        paletteKey: 0
    }
    ShareSheet {
        objectName: "probeShareSheet"
        sheet: ShareService.sheet
    }
}
)";

// Saves the palette the probe shares; gives its entry count.
std::size_t addPalette(huelark::Store &store)
{
    const huelark::EntryList entries
        = huelark::generateContrastPairs(0xFF1E88E5, 0xFFFFF8E1, "Choose a second color.");
    const auto item = huelark::PaletteItem::createNew("Probe", huelark::storedTextFromEntries(entries));
    bool written = false;
    store.appendRecord(item, [&written](std::exception_ptr) { written = true; });
    if (!waitUntil([&written] { return written; }, longWaitMs))
        fail(QStringLiteral("the palette was never written"));
    return entries.size();
}

struct Round {
    double captureMs = 0;
    double pdfMs = 0;
    double shareMs = 0;
};

Round measureRound(const huelark::SharingServices &sharing, QQuickWindow *window, QQuickItem *page,
    QQuickItem *sheet, QObject *shareSheet)
{
    Round round;
    QElapsedTimer clock;

    QImage captured;
    bool done = false;
    clock.start();
    sharing.capture().capture(sheet, 3.0, std::chrono::milliseconds(0), [&](const QImage &image) {
        captured = image;
        done = true;
    });
    if (!waitUntil([&done] { return done; }, longWaitMs) || captured.isNull())
        fail(QStringLiteral("the sheet could not be captured"));
    round.captureMs = double(clock.nsecsElapsed()) / 1e6;

    clock.restart();
    sharing.pdfWriter()->onePagePdf(captured);
    round.pdfMs = double(clock.nsecsElapsed()) / 1e6;

    // Press share; stop at the first frame drawn with the share sheet open.
    bool sheetShown = false;
    const auto frames = QObject::connect(window, &QQuickWindow::frameSwapped, window,
        [&sheetShown, shareSheet] { sheetShown = sheetShown || shareSheet->property("visible").toBool(); });
    clock.restart();
    QMetaObject::invokeMethod(page, "share");
    if (!waitUntil([&sheetShown] { return sheetShown; }, longWaitMs))
        fail(QStringLiteral("the share sheet never showed"));
    round.shareMs = double(clock.nsecsElapsed()) / 1e6;
    QObject::disconnect(frames);
    QMetaObject::invokeMethod(shareSheet, "close");
    if (!waitUntil([shareSheet] { return !shareSheet->property("visible").toBool(); }))
        fail(QStringLiteral("the share sheet did not close"));
    return round;
}

QString graphicsApiName(QQuickWindow *window)
{
    switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("OpenGL");
    default:
        return QStringLiteral("another graphics API");
    }
}

void probe(int rounds)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    huelark::connectCoreLogToQt();
    huelark::loadBundledFonts();
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    huelark::AppContext context;
    huelark::runStartup(context, QStringLiteral("HuelarkShareProbe"));
    huelark::TranslationSwitcher translations(nullptr);
    translations.apply(QStringLiteral("en"));
    huelark::AppServices services(
        *context.preferences, translations, huelark::PlatformServices::desktop(), context.paletteItems);
    const std::size_t entryCount = addPalette(*context.paletteItems);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    translations.setEngine(&engine);
    const auto detach = qScopeGuard([&translations] { translations.setEngine(nullptr); });
    engine.loadData(windowQml);
    auto *window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow *>(engine.rootObjects().front());
    if (!window)
        fail(QStringLiteral("the detail page did not load"));
    QQuickItem *page = findItem(window->contentItem(), QStringLiteral("paletteDetailPage"));
    QQuickItem *sheet = findItem(window->contentItem(), QStringLiteral("sheet"));
    QObject *shareSheet = window->findChild<QObject *>(QStringLiteral("probeShareSheet"));
    if (!page || !sheet || !shareSheet)
        fail(QStringLiteral("no detail page with a sheet and a share sheet"));
    if (!waitUntil([window, sheet] { return window->isExposed() && sheet->height() > 0; }))
        fail(QStringLiteral("the window was never shown"));
    runFor(500);

    QTextStream out(stdout);
    out << "huelark_share_probe: a palette of " << entryCount << " entries, sheet " << sheet->width() << " x "
        << sheet->height() << ", " << graphicsApiName(window) << " scene graph on "
        << QGuiApplication::platformName() << Qt::endl
        << "  round   capture ms   PDF ms   press share to share sheet ms" << Qt::endl;
    std::vector<double> totals;
    for (int i = 1; i <= rounds; ++i) {
        const Round round = measureRound(services.sharing(), window, page, sheet, shareSheet);
        totals.push_back(round.shareMs);
        out << QStringLiteral("  %1   %2   %3   %4")
                   .arg(i, 5)
                   .arg(round.captureMs, 10, 'f', 1)
                   .arg(round.pdfMs, 6, 'f', 1)
                   .arg(round.shareMs, 8, 'f', 1)
            << Qt::endl;
    }
    std::sort(totals.begin(), totals.end());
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
    parser.process(application);
    try {
        probe(std::max(1, parser.value(roundsOption).toInt()));
    } catch (const ProbeError &error) {
        QTextStream(stderr) << "huelark_share_probe: " << error.message << Qt::endl;
        return 1;
    } catch (const huelark::StartupError &error) {
        QTextStream(stderr) << "huelark_share_probe: " << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
