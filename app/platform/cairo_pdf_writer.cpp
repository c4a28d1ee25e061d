/*
 * Draws a captured image onto a single PDF page in memory. onePagePdf() first brings the pixels
 * into a layout cairo can read in place, then paints them on a PDF surface whose output
 * appendPdf() collects in a byte array. The unique_ptr aliases release the cairo objects on every
 * exit, including when check() throws a PdfError.
 */
#include "platform/cairo_pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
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

// cairo calls this repeatedly with pieces of the document; closure is the QByteArray passed when
// the surface was created.
cairo_status_t appendPdf(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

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

void check(cairo_status_t status, const char *what)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw PdfError(std::string(what) + ": " + cairo_status_to_string(status));
}

} // namespace

QByteArray CairoPdfWriter::onePagePdf(const QImage &captured) const
{
    if (captured.isNull())
        throw PdfError("The captured image is empty");
    // cairo reads 32-bit native-endian pixels: QImage's RGB32 is its RGB24,
    // premultiplied ARGB32 its ARGB32; anything else is converted once. An
    // opaque premultiplied image is RGB24 as it stands.
    const QImage image = captured.convertToFormat(
        captured.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const bool opaque = isOpaque(image);
    const int width = image.width();
    const int height = image.height();
    // cairo does not copy these pixels, so image must outlive source; the order of declaration
    // ensures it. The const_cast fits cairo's signature, and the surface is used purely as a
    // source to read from.
    const Surface source(cairo_image_surface_create_for_data(const_cast<uchar *>(image.constBits()),
        opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height, int(image.bytesPerLine())));
    check(cairo_surface_status(source.get()), "The captured image cannot be drawn");

    QByteArray pdf;
    {
        // Width and height are taken as points, so a 300x200 pixel image gives a 300x200 point
        // page.
        const Surface page(cairo_pdf_surface_create_for_stream(appendPdf, &pdf, width, height));
        const Context context(cairo_create(page.get()));
        cairo_set_source_surface(context.get(), source.get(), 0, 0);
        cairo_paint(context.get());
        // A cairo context keeps its first error, so one check covers the calls above.
        check(cairo_status(context.get()), "The PDF page could not be drawn");
        // Finishing writes the rest of the document into pdf, so write errors can show up here and
        // the status is read again afterwards.
        cairo_surface_finish(page.get());
        check(cairo_surface_status(page.get()), "The PDF could not be written");
    }
    return pdf;
}

} // namespace huelark
