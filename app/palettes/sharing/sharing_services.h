#pragma once

#include <QObject>

#include <memory>

namespace huelark {

class NoticeQueue;
class PdfWriter;
class ShareService;
class SheetCapture;
class WorkerExecutor;

// What sharing a palette needs, handed to each PaletteSharer as one piece:
// the capture of the sheet, the PDF writer, the desktop's share facility, the
// worker the PDF is written on and the notices that tell of a failure. Each
// must outlive this object.
class SharingServices : public QObject {
    Q_OBJECT

public:
    SharingServices(SheetCapture &capture, std::shared_ptr<const PdfWriter> pdfWriter,
        ShareService &shareService, WorkerExecutor &worker, NoticeQueue &notices, QObject *parent = nullptr);

    SheetCapture &capture() const { return m_capture; }
    // Shared with the worker threads that write the PDFs.
    const std::shared_ptr<const PdfWriter> &pdfWriter() const { return m_pdfWriter; }
    ShareService &shareService() const { return m_shareService; }
    WorkerExecutor &worker() const { return m_worker; }
    NoticeQueue &notices() const { return m_notices; }

private:
    SheetCapture &m_capture;
    std::shared_ptr<const PdfWriter> m_pdfWriter;
    ShareService &m_shareService;
    WorkerExecutor &m_worker;
    NoticeQueue &m_notices;
};

} // namespace huelark
