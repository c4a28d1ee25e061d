/*
 * Holds the program's name and version, asked for once and filled in when the answer comes.
 * request() leads to the subclass's ask(), answer() stores the first reply, and reset() allows a
 * new request.
 */
#include "app/platform/version_info.h"

namespace huelark {
namespace {
const QString unknown = QStringLiteral("Unknown");
}

ProductVersion splitProductVersion(const QString &productVersion)
{
    // "1.2.0" gives an empty build number, and in "1+2+3" the third piece is dropped.
    const QStringList pieces = productVersion.split(QLatin1Char('+'));
    return { pieces.value(0), pieces.value(1) };
}

VersionInfo::VersionInfo(QObject *parent)
    : QObject(parent)
{
    reset();
}

void VersionInfo::request()
{
    if (m_asked)
        return;
    m_asked = true;
    ask();
}

void VersionInfo::answer(const QString &applicationName, const QString &productVersion)
{
    if (!m_asked || m_known)
        return;
    m_known = true;
    m_applicationName = applicationName;
    m_version = splitProductVersion(productVersion);
    emit answered();
}

void VersionInfo::reset()
{
    const bool wasKnown = m_known;
    m_asked = false;
    m_known = false;
    m_applicationName = unknown;
    m_version = { unknown, unknown };
    // Silent when only placeholders were showing, as in the constructor.
    if (wasKnown)
        emit answered();
}

} // namespace huelark
