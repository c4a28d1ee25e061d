#include "app/platform/cairo_pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <exception>
#include <string>

namespace huelark {
namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t *surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t *context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// No pixel lets anything through: cairo then need not look for
// transparency, nor write a mask for it.
bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb needs 32-bit pixels, which the conversion in onePagePdf()
        // guarantees.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 0xFF; }))
            return false;
    }
    return true;
}

class CairoPdfDocument final : public PdfDocument {
public:
    explicit CairoPdfDocument(PdfWriter::Sink sink)
        : m_sink(std::move(sink))
        // The size is set again for every page.
        , m_surface(cairo_pdf_surface_create_for_stream(write, this, 1, 1))
    {
        check(cairo_surface_status(m_surface.get()), "The PDF could not be started");
    }

    ~CairoPdfDocument() override
    {
        // An unfinished document writes nothing more: its file is dropped.
        m_sink = [](const char *, std::size_t) {};
    }

    void addPage(const QImage &captured) override
    {
        if (captured.isNull())
            throw PdfError("The captured image is empty");
        // cairo reads 32-bit native-endian pixels: QImage's RGB32 is its
        // RGB24, premultiplied ARGB32 its ARGB32; anything else is converted
        // once. An opaque premultiplied image is RGB24 as it stands.
        const QImage image = captured.convertToFormat(
            captured.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        const bool opaque = isOpaque(image);
        const Surface source(cairo_image_surface_create_for_data(const_cast<uchar *>(image.constBits()),
            opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, image.width(), image.height(),
            int(image.bytesPerLine())));
        check(cairo_surface_status(source.get()), "The captured image cannot be drawn");

        cairo_pdf_surface_set_size(m_surface.get(), image.width(), image.height());
        const Context context(cairo_create(m_surface.get()));
        cairo_set_source_surface(context.get(), source.get(), 0, 0);
        cairo_paint(context.get());
        // The page, and with it the image, is written out here, before the
        // pixels go away.
        cairo_show_page(context.get());
        check(cairo_status(context.get()), "The PDF page could not be drawn");
    }

    void finish() override
    {
        cairo_surface_finish(m_surface.get());
        check(cairo_surface_status(m_surface.get()), "The PDF could not be written");
    }

private:
    static cairo_status_t write(void *closure, const unsigned char *data, unsigned int length)
    {
        auto *self = static_cast<CairoPdfDocument *>(closure);
        try {
            self->m_sink(reinterpret_cast<const char *>(data), length);
            return CAIRO_STATUS_SUCCESS;
        } catch (...) {
            // cairo is C: the failure waits here until its call returns.
            self->m_sinkFailure = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
    }

    void check(cairo_status_t status, const char *what)
    {
        if (m_sinkFailure)
            std::rethrow_exception(m_sinkFailure);
        if (status != CAIRO_STATUS_SUCCESS)
            throw PdfError(std::string(what) + ": " + cairo_status_to_string(status));
    }

    PdfWriter::Sink m_sink;
    std::exception_ptr m_sinkFailure;
    Surface m_surface;
};

} // namespace

std::unique_ptr<PdfDocument> CairoPdfWriter::begin(Sink sink) const
{
    return std::make_unique<CairoPdfDocument>(std::move(sink));
}

} // namespace huelark
