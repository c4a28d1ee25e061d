/*
 * The waits spin short nested event loops on the calling thread, so timers, rendering and
 * callbacks go on while a probe stands still, and failure travels as an exception.
 */
#include "probe_support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>

void fail(const QString &message)
{
    throw ProbeError { message };
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Tested only after the condition, so one that already holds succeeds even with a timeout
        // of 0.
        if (clock.elapsed() > timeoutMs)
            return false;
        runFor(5);
    }
    return true;
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
