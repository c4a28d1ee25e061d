#pragma once

#include "app/platform/sheet_capture.h"

#include <optional>

class QQuickWindow;

namespace huelark {

// Grabs the item through its window's scene graph (QQuickItem::grabToImage),
// in strips no taller than the graphics API's largest texture, or than
// `softwareStripPixels` with the software scene graph, joined into one
// image. A grab the window never delivers (it stopped rendering) ends empty
// after `grabTimeout`, so the caller is never left waiting.
class QuickSheetCapture final : public SheetCapture {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultGrabTimeout { 10000 };
    // A strip of a 2400-pixel-wide sheet is then about 40 MB.
    static constexpr int defaultSoftwareStripPixels = 4096;

    explicit QuickSheetCapture(std::chrono::milliseconds grabTimeout = defaultGrabTimeout,
        int softwareStripPixels = defaultSoftwareStripPixels, QObject *parent = nullptr);
    ~QuickSheetCapture() override;

    void capture(QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done) override;

private:
    struct Job;

    void start(QQuickItem *item, qreal pixelRatio, Done done);
    void grabStrip(const std::shared_ptr<Job> &job);
    int stripPixels(QQuickWindow *window);

    std::chrono::milliseconds m_grabTimeout;
    int m_softwareStripPixels;
    std::optional<int> m_gpuStripPixels; // asked once
};

} // namespace huelark
