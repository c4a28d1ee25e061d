#pragma once

#include "app/platform/pdf_writer.h"

#include <QByteArray>
#include <QSemaphore>

#include <atomic>
#include <optional>

namespace huelark {

// Stands in for the PDF writer: its "document" is a marker followed by each
// page's image size ("30x30 30x12"), written page by page; or it fails with a
// set text after its first page's bytes. While held, finishing a document
// waits on its worker thread until released, so a test can look at the
// window mid-write.
class FakePdfWriter final : public PdfWriter {
public:
    static constexpr const char *marker = "%FAKE-PDF\n";

    std::unique_ptr<PdfDocument> begin(Sink sink) const override
    {
        m_entered = true;
        return std::make_unique<Document>(*this, std::move(sink));
    }

    void failWith(const std::string &text) { m_failure = text; }
    void hold() { m_held = true; }
    // Lets a held document finish; later ones are not held.
    void release()
    {
        m_held = false;
        m_gate.release();
    }
    // True once a document has been started (on whatever thread).
    bool entered() const { return m_entered; }

private:
    class Document final : public PdfDocument {
    public:
        Document(const FakePdfWriter &writer, Sink sink)
            : m_writer(writer)
            , m_sink(std::move(sink))
        {
            m_sink(marker, qstrlen(marker));
        }

        void addPage(const QImage &image) override
        {
            if (image.isNull())
                throw PdfError("The captured image is empty");
            const QByteArray size = (m_pages++ > 0 ? " " : "") + QByteArray::number(image.width()) + 'x'
                + QByteArray::number(image.height());
            m_sink(size.constData(), std::size_t(size.size()));
            if (m_writer.m_failure)
                throw PdfError(*m_writer.m_failure);
        }

        void finish() override
        {
            if (m_writer.m_held)
                m_writer.m_gate.acquire();
        }

    private:
        const FakePdfWriter &m_writer;
        Sink m_sink;
        int m_pages = 0;
    };

    std::optional<std::string> m_failure;
    std::atomic<bool> m_held = false;
    mutable QSemaphore m_gate;
    mutable std::atomic<bool> m_entered = false;
};

} // namespace huelark
