/*
 * Streams PDF bytes into a private share file as they are produced.
 */
#include "app/palettes/sharing/shared_pdf.h"

namespace huelark {

SharedPdf::SharedPdf(const PdfWriter &writer, const QString &folder, const QString &name)
    : m_file(folder, name)
    , m_document(writer.begin([this](const char *data, std::size_t size) { m_file.write(data, size); }))
{ }

QString SharedPdf::finish()
{
    m_document->finish();
    m_document.reset();
    // Comes last, so a throw while ending the document leaves the file uncommitted.
    m_file.commit();
    return m_file.path();
}

} // namespace huelark
