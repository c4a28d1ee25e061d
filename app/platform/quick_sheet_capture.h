#pragma once

#include "platform/sheet_capture.h"

namespace huelark {

// Grabs the item through its window's scene graph (QQuickItem::grabToImage).
// A grab the window never delivers (it stopped rendering) ends empty
// after `grabTimeout`, so the caller is never left waiting.
class QuickSheetCapture final : public SheetCapture {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultGrabTimeout { 10000 };

    explicit QuickSheetCapture(
        std::chrono::milliseconds grabTimeout = defaultGrabTimeout, QObject *parent = nullptr);

    void capture(QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done) override;

private:
    void grab(QQuickItem *item, qreal pixelRatio, Done done);

    std::chrono::milliseconds m_grabTimeout;
};

} // namespace huelark
