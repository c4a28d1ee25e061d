#pragma once

#include <QImage>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

namespace huelark {

// Thrown when a PDF cannot be made; what() is the text the user is shown.
class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A PDF being written, one page at a time, so only the page at hand is held
// in memory. Used from one thread at a time (any thread).
class PdfDocument {
public:
    virtual ~PdfDocument() = default;

    // A page of the image's pixel size in points, no margins, the image drawn
    // at 1:1 so it fills the page, its pixels kept exactly. The image is not
    // needed once this returns. Throws PdfError when the image is null or the
    // page cannot be written, and whatever the sink throws.
    virtual void addPage(const QImage &image) = 0;
    // Writes the rest of the document; nothing may be added after it. At
    // least one page is added before. Throws as addPage does.
    virtual void finish() = 0;
};

// Opens PDF documents whose bytes go to a sink. The program uses
// FlatePdfWriter; tests a fake. Called off the UI thread: implementations keep
// no shared state.
class PdfWriter {
public:
    // Takes the next bytes of the document; throws to stop the writing.
    using Sink = std::function<void(const char *data, std::size_t size)>;

    virtual ~PdfWriter() = default;

    virtual std::unique_ptr<PdfDocument> begin(Sink sink) const = 0;
};

} // namespace huelark
