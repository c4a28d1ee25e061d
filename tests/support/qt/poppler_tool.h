#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a poppler tool (pdfinfo, pdfimages) on a PDF; its standard output, or
// a text saying it failed, which no check expects. With `quiet`, anything on
// its standard error fails it too: poppler repairs a broken file and says so
// there, yet exits 0.
inline QString runTool(const QString &tool, const QStringList &arguments, bool quiet = false)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    const QByteArray errors = process.readAllStandardError();
    if (quiet && !errors.isEmpty())
        return QStringLiteral("<%1 complained: %2>").arg(tool, QString::fromLocal8Bit(errors));
    return QString::fromUtf8(process.readAllStandardOutput());
}
