#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

class QQuickWindow;
class DelegateCensus;

// Drives one drag, a step per frame: each step is applied right after a
// frame is on screen, and the frame that follows it is measured. The
// software scene graph renders on the UI thread, so everything a step costs
// happens there.
class DragRun : public QObject {
    Q_OBJECT

public:
    // Milliseconds, one sample per frame.
    struct Result {
        // Wall clock spent on the frame: applying the step (input, the
        // palette's regeneration, bindings) plus the frame itself (polish,
        // sync, render, flush), without the idle wait before the platform
        // asks for the frame.
        std::vector<double> frameTimes;
        // CPU time of the UI thread from one frame to the next: everything
        // it did, deferred work included.
        std::vector<double> cpuTimes;
        // The scene graph's rendering alone.
        std::vector<double> renderTimes;
        // From one frame on screen to the next.
        std::vector<double> intervals;
        double seconds = 0;
    };

    // step(k) applies step k = 0, 1, ...
    DragRun(QQuickWindow *window, DelegateCensus &census, std::function<void(int)> step);

    // Runs for about the given time; the census is scanned after every frame.
    Result run(double seconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double now() const;
    void applyStep();
    void onFrameSwapped();

    QQuickWindow *m_window;
    DelegateCensus &m_census;
    std::function<void(int)> m_step;
    QElapsedTimer m_clock;
    Result m_result;
    double m_end = 0;
    int m_steps = 0;
    double m_stepTime = 0; // the current step's own time
    double m_frameStart = -1; // the platform's request for the frame, -1 before it
    double m_renderStart = 0;
    double m_lastSwap = -1;
    double m_lastCpu = 0;
    bool m_done = false;
};
