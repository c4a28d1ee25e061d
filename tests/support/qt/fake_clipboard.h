#pragma once

#include "app/platform/clipboard.h"

namespace huelark {

// Holds the text in memory: tests read what was copied without touching the
// desktop's clipboard, which other programs (and parallel tests) share.
class FakeClipboard final : public Clipboard {
    Q_OBJECT

public:
    using Clipboard::Clipboard;

    void setText(const QString &text) override
    {
        m_text = text;
        m_file.clear();
    }
    QString text() const override { return m_text; }
    void setFile(const QString &path, const QString &text) override
    {
        m_file = path;
        m_text = text;
    }
    // The file last copied; empty after plain text.
    QString file() const { return m_file; }

private:
    QString m_text;
    QString m_file;
};

} // namespace huelark
