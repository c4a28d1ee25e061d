#pragma once

#include "app/platform/pdf_writer.h"

namespace huelark {

// cairo's PDF surface: each image goes in Flate-compressed, never re-encoded
// lossily, so the swatches keep their exact colors.
class CairoPdfWriter final : public PdfWriter {
public:
    std::unique_ptr<PdfDocument> begin(Sink sink) const override;
};

} // namespace huelark
