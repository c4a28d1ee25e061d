// The PDF step of sharing, on an image like a captured palette page: 440
// units wide at three pixels a unit, white, with colored cards and their
// text, added as one page to a document whose bytes are dropped; and the
// chunked deflate behind it at other levels and chunk sizes, to choose
// FlatePdfWriter's. The capture itself needs a shown window:
// huelark_share_probe times it.
#include "app/platform/chunked_deflate.h"
#include "app/platform/flate_pdf_writer.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <cstring>

namespace {

constexpr int scale = 3;

QImage sheetLikeImage(QImage::Format format, int heightUnits)
{
    QImage image(440 * scale, heightUnits * scale, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QFont font;
    font.setPixelSize(16);
    painter.setFont(font);
    for (int row = 0; 80 + row * 170 + 150 < heightUnits; ++row) {
        const QRectF card(16, 80 + row * 170, 408, 150);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(row * 40 % 360, 160, 220));
        painter.drawRoundedRect(card, 12, 12);
        painter.setPen(Qt::black);
        painter.drawText(card.adjusted(16, 16, -16, -16), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("Background #1E88E5 text #FFF8E1\nRatio 7.42 AAA"));
    }
    return image;
}

std::string sizeLabel(const QImage &image)
{
    return std::to_string(image.width()) + " x " + std::to_string(image.height()) + " px";
}

// Arguments: the page's height in units (1680 as before, 4800 the tallest).
void pdfPage(benchmark::State &state, QImage::Format format)
{
    const QImage image = sheetLikeImage(format, int(state.range(0)));
    const huelark::FlatePdfWriter writer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        const auto document = writer.begin([&bytes](const char *, std::size_t size) { bytes += size; });
        document->addPage(image);
        document->finish();
    }
    state.counters["PDF MB"] = double(bytes) / 1e6;
    state.SetLabel(sizeLabel(image));
}

// Arguments: the zlib level, the chunk size in KiB; on the tallest page's
// RGB bytes.
void chunkedDeflate(benchmark::State &state)
{
    const QImage image = sheetLikeImage(QImage::Format_RGB32, 4800).convertToFormat(QImage::Format_RGB888);
    const std::size_t row = std::size_t(image.width()) * 3;
    const int rowsPerChunk = int(std::max<std::size_t>(1, std::size_t(state.range(1)) * 1024 / row));
    const int chunkCount = (image.height() + rowsPerChunk - 1) / rowsPerChunk;
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    const huelark::ChunkedDeflate deflate(int(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto stream = deflate.deflate(
            chunkCount,
            [&](int index, std::vector<unsigned char> &out) {
                const int first = index * rowsPerChunk;
                const int count = std::min(rowsPerChunk, image.height() - first);
                out.resize(row * std::size_t(count));
                for (int y = 0; y < count; ++y)
                    std::memcpy(out.data() + row * std::size_t(y), image.constScanLine(first + y), row);
            },
            pool);
        bytes = stream.size();
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetLabel(sizeLabel(image));
}

// The grab of the software scene graph gives premultiplied ARGB.
BENCHMARK_CAPTURE(pdfPage, premultiplied, QImage::Format_ARGB32_Premultiplied)
    ->Arg(1680)
    ->Arg(4800)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(pdfPage, opaque, QImage::Format_RGB32)
    ->Arg(1680)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(chunkedDeflate)
    ->ArgsProduct({ { 1, 3, 6 }, { 256, 1024, 4096 } })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
