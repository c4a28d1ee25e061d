// The PDF step of sharing, on an image like a captured palette page: 440 ×
// 1680 units at three pixels a unit, white, with nine colored cards and their
// text, added as one page to a document whose bytes are dropped. The capture
// itself needs a shown window: huelark_share_probe times it.
#include "app/platform/cairo_pdf_writer.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

QImage sheetLikeImage(QImage::Format format)
{
    constexpr int scale = 3;
    QImage image(440 * scale, 1680 * scale, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QFont font;
    font.setPixelSize(16);
    painter.setFont(font);
    for (int row = 0; row < 9; ++row) {
        const QRectF card(16, 80 + row * 170, 408, 150);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(row * 40, 160, 220));
        painter.drawRoundedRect(card, 12, 12);
        painter.setPen(Qt::black);
        painter.drawText(card.adjusted(16, 16, -16, -16), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("Background #1E88E5 text #FFF8E1\nRatio 7.42 AAA"));
    }
    return image;
}

void pdfPage(benchmark::State &state, QImage::Format format)
{
    const QImage image = sheetLikeImage(format);
    const huelark::CairoPdfWriter writer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto document = writer.begin([&bytes](const char *, std::size_t size) { bytes += size; });
        document->addPage(image);
        document->finish();
    }
    benchmark::DoNotOptimize(bytes);
    state.SetLabel(std::to_string(image.width()) + " x " + std::to_string(image.height()) + " px");
}

// The grab of the software scene graph gives premultiplied ARGB; an opaque
// image skips cairo's look for transparency.
BENCHMARK_CAPTURE(pdfPage, premultiplied, QImage::Format_ARGB32_Premultiplied)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pdfPage, opaque, QImage::Format_RGB32)->Unit(benchmark::kMillisecond);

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
