/*
 * Measures a drag as a chain in which each frame sets off the next step. run() applies the first
 * step and turns an event loop; a step requests a frame, and that frame's swap records the samples
 * and queues another step. The chain ends at the first swap at or past the end time. An object
 * serves one run, as its samples and done flag aren't reset.
 */
#include "drag_run.h"

#include "delegate_census.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <ctime>

namespace {

// Counts the calling thread only, so time spent waiting is left out.
double threadCpuMs()
{
    timespec time {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

DragRun::DragRun(QQuickWindow *window, DelegateCensus &census, std::function<void(int)> step)
    : m_window(window)
    , m_census(census)
    , m_step(std::move(step))
{
    m_clock.start();
}

double DragRun::now() const
{
    return double(m_clock.nsecsElapsed()) / 1e6;
}

DragRun::Result DragRun::run(double seconds)
{
    QEventLoop loop;
    const auto frames = connect(m_window, &QQuickWindow::frameSwapped, this, &DragRun::onFrameSwapped);
    // Direct connections read the clock at the moment of the signal, not when an event loop gets
    // round to it.
    const auto renderStart = connect(
        m_window, &QQuickWindow::beforeRendering, this, [this] { m_renderStart = now(); },
        Qt::DirectConnection);
    const auto renderEnd = connect(
        m_window, &QQuickWindow::afterRendering, this,
        [this] { m_result.renderTimes.push_back(now() - m_renderStart); }, Qt::DirectConnection);
    m_window->installEventFilter(this);

    const double start = now();
    m_end = start + seconds * 1e3;
    m_lastCpu = threadCpuMs();
    m_lastSwap = start;
    applyStep();
    while (!m_done)
        loop.processEvents(QEventLoop::WaitForMoreEvents);

    m_window->removeEventFilter(this);
    disconnect(frames);
    disconnect(renderStart);
    disconnect(renderEnd);
    m_result.seconds = (now() - start) / 1e3;
    return m_result;
}

bool DragRun::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first request after a step sets the start. The filter sees it before the window
    // does, so the whole frame falls after the mark.
    if (event->type() == QEvent::UpdateRequest && m_frameStart < 0)
        m_frameStart = now();
    return QObject::eventFilter(watched, event);
}

void DragRun::applyStep()
{
    const double begin = now();
    m_step(m_steps++);
    m_stepTime = now() - begin;
    m_frameStart = -1;
    // A step that changes nothing on screen still gets its frame, so the
    // drag never stalls.
    m_window->update();
}

void DragRun::onFrameSwapped()
{
    const double swapped = now();
    const double cpu = threadCpuMs();
    // A frame the platform asked for without a step (the first, say) has
    // only its own time.
    const double frame = m_frameStart < 0 ? 0 : swapped - m_frameStart;
    // A 3 ms step and a 5 ms frame give 8, however long the wait between them; the wait shows in
    // the intervals.
    m_result.frameTimes.push_back(m_stepTime + frame);
    m_result.cpuTimes.push_back(cpu - m_lastCpu);
    m_result.intervals.push_back(swapped - m_lastSwap);
    m_lastCpu = cpu;
    m_lastSwap = swapped;
    // Cleared so that a further swap before the next step isn't charged for this one.
    m_stepTime = 0;
    m_frameStart = -1;
    m_census.scan();
    // Checked after recording, so the last frame counts too and the run may slightly exceed the
    // requested time.
    if (swapped >= m_end) {
        m_done = true;
        return;
    }
    // After the frame is done with, not inside its signal.
    QTimer::singleShot(0, this, &DragRun::applyStep);
}
