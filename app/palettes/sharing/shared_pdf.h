#pragma once

#include "app/palettes/sharing/private_share_file.h"
#include "app/platform/pdf_writer.h"

#include <QImage>
#include <QString>

#include <memory>

namespace huelark {

// A PDF written page by page into a file of the private share folder. Until
// finish(), dropping it removes the file: a share that failed halfway (a
// full disk, a capture that gave nothing) leaves nothing behind. Every
// member throws PdfError or ShareFileError. Used from one thread at a time.
class SharedPdf {
public:
    SharedPdf(const PdfWriter &writer, const QString &folder, const QString &name);

    void addPage(const QImage &image) { m_document->addPage(image); }
    // The file's path; the file stays.
    QString finish();

private:
    // Declared first, so the document is gone before its file.
    PrivateShareFile m_file;
    std::unique_ptr<PdfDocument> m_document;
};

} // namespace huelark
