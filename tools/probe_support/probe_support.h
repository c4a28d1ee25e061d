#pragma once

#include <QString>

#include <functional>

class QQuickItem;

// What the probes under tools/ share: how they stop, wait and find items.

// What stops a probe, with the reason; main() prints it.
struct ProbeError {
    QString message;
};

[[noreturn]] void fail(const QString &message);

// Runs the event loop for a while.
void runFor(int milliseconds);

// Runs the event loop until the condition holds; false after the timeout.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// The item named `name` in the tree below root (root included), or null.
QQuickItem *findItem(QQuickItem *root, const QString &name);
