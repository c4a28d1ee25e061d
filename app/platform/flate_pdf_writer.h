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
    // On a 1320 x 14400 sheet page, 15 cores (bench/share_bench.cpp): level
    // 1 deflates in 7 ms, level 6 in 14 ms for a quarter less; 256 KiB
    // chunks edge out 1 MiB (7.2 ms) and 4 MiB (8.4 ms), as more cores get
    // work and the seams still cost under 0.1 %. A 92-page share takes 7.9 s
    // at level 1 (117 MB), 8.6 s at 6 (92 MB): speed wins, for fewer cores.
    static constexpr int compressionLevel = 1;
    static constexpr std::size_t chunkBytes = std::size_t(256) << 10;

    std::unique_ptr<PdfDocument> begin(Sink sink) const override;
};

} // namespace huelark
