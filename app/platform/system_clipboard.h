#pragma once

#include "app/platform/clipboard.h"

namespace huelark {

// The desktop's clipboard, through the running QGuiApplication.
class SystemClipboard final : public Clipboard {
    Q_OBJECT

public:
    using Clipboard::Clipboard;

    void setText(const QString &text) override;
    QString text() const override;
    void setFile(const QString &path, const QString &text) override;
};

} // namespace huelark
