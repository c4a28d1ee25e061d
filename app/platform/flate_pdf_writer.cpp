/*
 * Writes a PDF piece by piece to a sink, each page being one image flattened onto white, deflated
 * in parallel chunks and drawn at one unit per pixel. write() counts the bytes the sink took,
 * beginObject() notes that count as the object's offset, and finish() turns the offsets into the
 * cross-reference table. Pages go out as they are added, so only their object numbers and offsets
 * are kept. After a sink failure or a completed finish(), both public calls throw.
 */
#include "app/platform/flate_pdf_writer.h"

#include "app/platform/chunked_deflate.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace huelark {
namespace {

// Objects 1 and 2 are written last, when every page is known.
constexpr int catalogObject = 1;
constexpr int pagesObject = 2;

// Rows [first, first + count) of `image` (RGB32 or premultiplied ARGB32) as
// packed RGB on white: a premultiplied color over white is the color plus
// what the alpha leaves of white.
void rgbOnWhite(const QImage &image, int first, int count, std::vector<unsigned char> &out)
{
    const int width = image.width();
    // RGB32's alpha byte is meant to be 0xFF, but nothing forces it.
    const int opaque = image.hasAlphaChannel() ? 0 : 0xFF;
    out.resize(std::size_t(width) * 3 * std::size_t(count));
    unsigned char *rgb = out.data();
    for (int y = first; y < first + count; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            // Half-transparent red, stored premultiplied as alpha 128 and (128, 0, 0), gets white
            // 127 and comes out as (255, 127, 127). For RGB32, the OR with 0xFF makes white 0
            // whatever the alpha byte holds.
            const int white = 0xFF - (qAlpha(pixel) | opaque);
            *rgb++ = static_cast<unsigned char>(std::min(0xFF, qRed(pixel) + white));
            *rgb++ = static_cast<unsigned char>(std::min(0xFF, qGreen(pixel) + white));
            *rgb++ = static_cast<unsigned char>(std::min(0xFF, qBlue(pixel) + white));
        }
    }
}

std::string reference(int object)
{
    return std::to_string(object) + " 0 R";
}

class FlatePdfDocument final : public PdfDocument {
public:
    explicit FlatePdfDocument(PdfWriter::Sink sink)
        : m_sink(std::move(sink))
        , m_deflate(FlatePdfWriter::compressionLevel)
        , m_offsets(pagesObject + 1, 0)
    {
        // The pool belongs to this document, so its chunks do not queue behind tasks in the global
        // pool. idealThreadCount() may be unable to tell, hence the minimum of one.
        m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    }

    void addPage(const QImage &captured) override
    {
        checkOpen();
        if (captured.isNull())
            throw PdfError("The captured image is empty");
        startOnce();
        const QImage image = captured.convertToFormat(
            captured.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        const int width = image.width();
        const int height = image.height();
        // Chunks hold whole rows, at least one even when a single row exceeds chunkBytes. The
        // count below rounds up: 10 rows at 4 per chunk make 3 chunks, the last with 2 rows.
        const int rowsPerChunk
            = int(std::max<std::size_t>(1, FlatePdfWriter::chunkBytes / (std::size_t(width) * 3)));
        const int chunkCount = (height + rowsPerChunk - 1) / rowsPerChunk;
        ChunkedDeflate::Stream pixels;
        try {
            // The source runs on several pool threads at once but only reads the image, each call
            // filling its own buffer. deflate() returns after all chunks are done, so the captured
            // reference stays valid.
            pixels = m_deflate.deflate(
                chunkCount,
                [&image, rowsPerChunk, height](int index, std::vector<unsigned char> &out) {
                    const int first = index * rowsPerChunk;
                    rgbOnWhite(image, first, std::min(rowsPerChunk, height - first), out);
                },
                m_pool);
        } catch (const std::exception &error) {
            throw PdfError(std::string("The PDF page could not be compressed: ") + error.what());
        }

        const std::string size = std::to_string(width) + " " + std::to_string(height);
        // Numbers are taken only after compression, so a failure there leaves no unwritten objects
        // in the table and the document can go on. The image's /Length also needs the finished
        // size.
        const int page = reservePageObjects();
        const int contents = page + 1;
        const int xobject = page + 2;
        m_pages.push_back(page);
        beginObject(page);
        write("<< /Type /Page /Parent " + reference(pagesObject) + " /MediaBox [0 0 " + size
            + "] /Resources << /XObject << /Im0 " + reference(xobject) + " >> >> /Contents "
            + reference(contents) + " >>\nendobj\n");

        // A PDF image fills the unit square; this matrix stretches it to the page's width and
        // height.
        const std::string draw
            = "q " + std::to_string(width) + " 0 0 " + std::to_string(height) + " 0 0 cm /Im0 Do Q\n";
        beginObject(contents);
        write("<< /Length " + std::to_string(draw.size()) + " >>\nstream\n" + draw + "endstream\nendobj\n");

        beginObject(xobject);
        write("<< /Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height "
            + std::to_string(height)
            + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length "
            + std::to_string(pixels.size()) + " >>\nstream\n");
        for (const QByteArray &piece : pixels.pieces)
            write(piece.constData(), std::size_t(piece.size()));
        // The line break before endstream is not part of the data and so is not counted in
        // /Length.
        write("\nendstream\nendobj\n");
    }

    void finish() override
    {
        checkOpen();
        // A document without pages has not written its header yet.
        startOnce();
        beginObject(catalogObject);
        write("<< /Type /Catalog /Pages " + reference(pagesObject) + " >>\nendobj\n");
        std::string kids;
        for (int page : m_pages)
            kids += reference(page) + " ";
        beginObject(pagesObject);
        write("<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(m_pages.size())
            + " >>\nendobj\n");

        // Taken before the table goes out, since startxref must give the offset of the table's
        // first byte.
        const std::uint64_t xref = m_offset;
        // Every entry is exactly 20 bytes, its line break included.
        std::string table = "xref\n0 " + std::to_string(m_offsets.size()) + "\n0000000000 65535 f \n";
        for (std::size_t object = 1; object < m_offsets.size(); ++object) {
            // Twenty characters and the terminating zero. The first page object starts right after
            // the 15-byte header, so its entry begins with 0000000015.
            char entry[21];
            std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                static_cast<unsigned long long>(m_offsets[object]));
            table += entry;
        }
        // /Size is the highest object number plus one, which is the table's length because slot 0
        // counts too.
        table += "trailer\n<< /Size " + std::to_string(m_offsets.size()) + " /Root "
            + reference(catalogObject) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        write(table);
        m_finished = true;
    }

private:
    void checkOpen() const
    {
        if (m_broken)
            throw PdfError("The PDF could not be written");
        if (m_finished)
            throw PdfError("The PDF is already finished");
    }

    void startOnce()
    {
        if (m_started)
            return;
        m_started = true;
        // The second line's bytes above 127 tell transfer tools the file is
        // binary.
        write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }

    // A page's three objects: the page, its contents, its image.
    int reservePageObjects()
    {
        // The table's length is the next free number: 3 for the first page, 6 for the second. The
        // new slots stay 0 until beginObject() fills them.
        const int object = int(m_offsets.size());
        m_offsets.resize(m_offsets.size() + 3, 0);
        return object;
    }

    void beginObject(int object)
    {
        // Noted before the write below, which moves m_offset past the object's first line.
        m_offsets[std::size_t(object)] = m_offset;
        write(std::to_string(object) + " 0 obj\n");
    }

    void write(const std::string &text) { write(text.data(), text.size()); }

    void write(const char *data, std::size_t size)
    {
        try {
            m_sink(data, size);
        } catch (...) {
            // What is out is no longer a PDF one could finish.
            m_broken = true;
            throw;
        }
        // Reached only when the sink took the bytes. Output that bypassed this function would
        // shift every later offset in the table.
        m_offset += size;
    }

    PdfWriter::Sink m_sink;
    ChunkedDeflate m_deflate;
    QThreadPool m_pool;
    // Where each object starts, by number; 0 is the free list's head.
    std::vector<std::uint64_t> m_offsets;
    std::vector<int> m_pages;
    std::uint64_t m_offset = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_broken = false;
};

} // namespace

std::unique_ptr<PdfDocument> FlatePdfWriter::begin(Sink sink) const
{
    return std::make_unique<FlatePdfDocument>(std::move(sink));
}

} // namespace huelark
