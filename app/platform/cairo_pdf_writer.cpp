#include "platform/cairo_pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstring>
#include <memory>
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

struct ReadCursor {
    const QByteArray &bytes;
    qsizetype offset = 0;
};

cairo_status_t readPng(void *closure, unsigned char *data, unsigned int length)
{
    auto *cursor = static_cast<ReadCursor *>(closure);
    if (cursor->bytes.size() - cursor->offset < qsizetype(length))
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, cursor->bytes.constData() + cursor->offset, length);
    cursor->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendPdf(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

void check(cairo_status_t status, const char *what)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw PdfError(std::string(what) + ": " + cairo_status_to_string(status));
}

} // namespace

QByteArray CairoPdfWriter::onePagePdf(const QByteArray &png) const
{
    ReadCursor cursor { png };
    const Surface image(cairo_image_surface_create_from_png_stream(readPng, &cursor));
    check(cairo_surface_status(image.get()), "The captured image is not a readable PNG");
    const int width = cairo_image_surface_get_width(image.get());
    const int height = cairo_image_surface_get_height(image.get());
    if (width <= 0 || height <= 0)
        throw PdfError("The captured image is empty");

    QByteArray pdf;
    {
        const Surface page(cairo_pdf_surface_create_for_stream(appendPdf, &pdf, width, height));
        const Context context(cairo_create(page.get()));
        cairo_set_source_surface(context.get(), image.get(), 0, 0);
        cairo_paint(context.get());
        check(cairo_status(context.get()), "The PDF page could not be drawn");
        cairo_surface_finish(page.get());
        check(cairo_surface_status(page.get()), "The PDF could not be written");
    }
    return pdf;
}

} // namespace huelark
