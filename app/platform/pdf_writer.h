#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>

namespace huelark {

// Thrown when a PDF cannot be made; what() is the text the user is shown.
class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Wraps an image into a one-page PDF. The program uses CairoPdfWriter; tests a
// fake. Called off the UI thread: implementations keep no shared state.
class PdfWriter {
public:
    virtual ~PdfWriter() = default;

    // One page of the image's pixel size in points, no margins, the image
    // drawn at 1:1 so it fills the page, its pixels kept exactly. Throws
    // PdfError when the image is null or the document cannot be written.
    virtual QByteArray onePagePdf(const QImage &image) const = 0;
};

} // namespace huelark
