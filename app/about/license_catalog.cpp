#include "app/about/license_catalog.h"

#include "app/log/log_categories.h"

#include <QFile>
#include <QRegularExpression>

namespace huelark {
namespace {

QString resourceText(const QString &name)
{
    QFile file(QStringLiteral(":/licenses/%1.txt").arg(name));
    // A text that cannot be read leaves a warning in the log and an empty string, so the page
    // still shows the notice and the other texts.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStartup) << "No licence text" << file.fileName();
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// The files are wrapped for a terminal; on a page of any width each paragraph
// flows as one line, and so does each item of a list ("1.", "(a)", "-").
QString reflowed(const QString &text)
{
    // The closing \s* also takes further blank lines and the next paragraph's indent, so several
    // blank lines in a row make a single gap.
    static const QRegularExpression blankLines(QStringLiteral("\\n[ \\t]*\\n\\s*"));
    // The space after the marker is part of the match, so a wrapped line that starts with "2.0" or
    // "-x" is not taken for a list item.
    static const QRegularExpression listItem(QStringLiteral("^(\\d+\\.|\\(?[a-z0-9]\\)|[-*]) "));
    QStringList paragraphs;
    for (const QString &paragraph : text.split(blankLines, Qt::SkipEmptyParts)) {
        QString flowed;
        for (const QString &raw : paragraph.split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            // The first line takes no separator. The lines "a", "b", "- c" become "a b", a line
            // break, then "- c".
            if (!flowed.isEmpty())
                flowed += listItem.match(line).hasMatch() ? QLatin1Char('\n') : QLatin1Char(' ');
            flowed += line;
        }
        paragraphs.append(flowed);
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

// The order here is both the order shown and the index text() takes. Each name in the last list
// must match a file under :/licenses.
LicenseCatalog::LicenseCatalog(QObject *parent)
    : QObject(parent)
    // What the two programs link or embed: Qt and zlib as shared libraries,
    // nlohmann-json and CLI11 (huelark-cli only) compiled in, the two fonts
    // inside the resources.
    , m_components {
        { QStringLiteral("Qt"), QStringLiteral("LGPL-3.0-only"),
            QStringLiteral("Copyright (C) 2016-2022 The Qt Company Ltd. and other contributors."),
            { QStringLiteral("LGPL-3.0"), QStringLiteral("GPL-3.0") } },
        { QStringLiteral("nlohmann-json"), QStringLiteral("MIT"),
            QStringLiteral("Copyright (c) 2013-2022 Niels Lohmann"), { QStringLiteral("MIT") } },
        { QStringLiteral("zlib"), QStringLiteral("Zlib"),
            QStringLiteral("Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler"),
            { QStringLiteral("Zlib") } },
        { QStringLiteral("Roboto"), QStringLiteral("Apache-2.0"),
            QStringLiteral("Copyright 2015 Google Inc."), { QStringLiteral("Apache-2.0") } },
        { QStringLiteral("Material Icons"), QStringLiteral("Apache-2.0"),
            QStringLiteral("Copyright 2014-2020 Material Design Authors"), { QStringLiteral("Apache-2.0") } },
        { QStringLiteral("CLI11 (huelark-cli)"), QStringLiteral("BSD-3-Clause"),
            QStringLiteral(
                "Copyright (c) 2017-2020 University of Cincinnati, developed by Henry Schreiner under "
                "NSF AWARD 1414736"),
            { QStringLiteral("BSD-3-Clause") } },
    }
{ }

QVariantList LicenseCatalog::components() const
{
    QVariantList list;
    for (const Component &component : m_components)
        list.append(QVariantMap {
            { QStringLiteral("name"), component.name }, { QStringLiteral("license"), component.license } });
    return list;
}

QString LicenseCatalog::text(int index) const
{
    // The sign is tested before the cast below, which would turn -1 into a huge position.
    if (index < 0 || index >= int(m_components.size()))
        return QString();
    const Component &component = m_components[std::size_t(index)];
    QString text = component.notice;
    for (const QString &name : component.texts)
        text += QStringLiteral("\n\n") + reflowed(resourceText(name));
    return text;
}

} // namespace huelark
