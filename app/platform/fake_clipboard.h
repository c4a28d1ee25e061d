#pragma once

#include "platform/clipboard.h"

namespace huelark {

// Holds the text in memory: tests read what was copied without touching the
// desktop's clipboard, which other programs (and parallel tests) share.
class FakeClipboard final : public Clipboard {
    Q_OBJECT

public:
    using Clipboard::Clipboard;

    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

} // namespace huelark
