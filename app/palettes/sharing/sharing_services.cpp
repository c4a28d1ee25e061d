/*
 * Stores the collaborators a share needs and hands them back; the PDF writer is co-owned, while
 * the others are held by reference.
 */
#include "app/palettes/sharing/sharing_services.h"

#include "app/platform/pdf_writer.h"

namespace huelark {

SharingServices::SharingServices(SheetCapture &capture, std::shared_ptr<const PdfWriter> pdfWriter,
    ShareService &shareService, WorkerExecutor &worker, NoticeQueue &notices, QObject *parent)
    : QObject(parent)
    , m_capture(capture)
    , m_pdfWriter(std::move(pdfWriter))
    , m_shareService(shareService)
    , m_worker(worker)
    , m_notices(notices)
{ }

} // namespace huelark
