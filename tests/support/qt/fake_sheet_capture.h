#pragma once

#include "app/platform/sheet_capture.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <cmath>

namespace huelark {

// Answers on the next turn of the event loop, without rendering: a plain
// image of the size a real capture would have, or nothing while failing. Keeps the
// last request so a test can check what was asked.
class FakeSheetCapture final : public SheetCapture {
    Q_OBJECT

public:
    struct Request {
        QPointer<QQuickItem> item;
        qreal pixelRatio = 0;
        std::chrono::milliseconds delay { 0 };
    };

    using SheetCapture::SheetCapture;

    void capture(QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done) override
    {
        m_last = { item, pixelRatio, delay };
        ++m_count;
        QTimer::singleShot(0, this, [this, item = QPointer(item), pixelRatio, done = std::move(done)] {
            if (m_failing || !item || item->width() <= 0 || item->height() <= 0) {
                done({});
                return;
            }
            QImage image(int(std::ceil(item->width() * pixelRatio)),
                int(std::ceil(item->height() * pixelRatio)), QImage::Format_RGB32);
            image.fill(Qt::white);
            done(image);
        });
    }

    void setFailing(bool failing) { m_failing = failing; }
    const Request &lastRequest() const { return m_last; }
    int count() const { return m_count; }

private:
    bool m_failing = false;
    Request m_last;
    int m_count = 0;
};

} // namespace huelark
