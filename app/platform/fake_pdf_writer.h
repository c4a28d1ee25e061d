#pragma once

#include "platform/pdf_writer.h"

#include <QSemaphore>

#include <atomic>
#include <optional>

namespace huelark {

// Stands in for the PDF writer: its "document" is a marker followed by the
// image's size ("30x30"), or it fails with a set text. While held, each call waits on its worker
// thread until released, so a test can look at the window mid-write.
class FakePdfWriter final : public PdfWriter {
public:
    static constexpr const char *marker = "%FAKE-PDF\n";

    QByteArray onePagePdf(const QImage &image) const override
    {
        m_entered = true;
        if (m_held)
            m_gate.acquire();
        if (m_failure)
            throw PdfError(*m_failure);
        return marker + QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height());
    }

    void failWith(const std::string &text) { m_failure = text; }
    void hold() { m_held = true; }
    // Lets one held call finish.
    void release() { m_gate.release(); }
    // True once a call has started (on whatever thread).
    bool entered() const { return m_entered; }

private:
    std::optional<std::string> m_failure;
    bool m_held = false;
    mutable QSemaphore m_gate;
    mutable std::atomic<bool> m_entered = false;
};

} // namespace huelark
