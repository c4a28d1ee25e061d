#pragma once

#include "app/platform/screen_color_picker.h"

namespace huelark {

// A desktop whose color pick the test answers by hand (C++ or QML): pick()
// only counts, and the pick stays in progress until answer(), cancel() or
// fail().
class FakeScreenColorPicker final : public ScreenColorPicker {
    Q_OBJECT
    Q_PROPERTY(int pickRequests READ pickRequests NOTIFY pickRequestsChanged)

public:
    explicit FakeScreenColorPicker(bool available = true, QObject *parent = nullptr)
        : ScreenColorPicker(available, parent)
    { }

    // The picks that started (those ignored while busy do not count).
    int pickRequests() const { return m_pickRequests; }

    Q_INVOKABLE void setAvailable(bool available) { ScreenColorPicker::setAvailable(available); }
    Q_INVOKABLE void answer(const QColor &color) { finishPicked(color); }
    Q_INVOKABLE void cancel() { finishCancelled(); }
    Q_INVOKABLE void fail(const QString &reason) { finishFailed(reason); }

signals:
    void pickRequestsChanged();

protected:
    void startPick() override
    {
        ++m_pickRequests;
        emit pickRequestsChanged();
    }

private:
    int m_pickRequests = 0;
};

} // namespace huelark
