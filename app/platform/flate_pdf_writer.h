#pragma once

#include "app/platform/pdf_writer.h"

#include <cstddef>

namespace huelark {

// Our own PDF: a page per image, the image's pixels as 8-bit RGB behind
// Flate, deflated in chunks on all cores (ChunkedDeflate). Lossless; an
// image with alpha is laid onto white first, as a sheet shows on paper.
// Each page goes out to the sink as it is added; the page tree, the
// cross-reference table and the trailer at the end.
class FlatePdfWriter final : public PdfWriter {
public:
    // Level 1 is several times faster than zlib's default on a sheet and
    // the PDF barely larger (bench/share_bench.cpp).
    static constexpr int compressionLevel = 1;
    // Small enough for a page of a few rows to use every core, large enough
    // that the seams cost nothing.
    static constexpr std::size_t chunkBytes = std::size_t(1) << 20;

    std::unique_ptr<PdfDocument> begin(Sink sink) const override;
};

} // namespace huelark
