#pragma once

#include "platform/pdf_writer.h"

namespace huelark {

// cairo's PDF surface: the image goes in Flate-compressed, never re-encoded
// lossily, so the swatches keep their exact colors.
class CairoPdfWriter final : public PdfWriter {
public:
    QByteArray onePagePdf(const QImage &image) const override;
};

} // namespace huelark
