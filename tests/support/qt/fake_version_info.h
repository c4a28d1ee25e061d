#pragma once

#include "app/platform/version_info.h"

namespace huelark {

// A platform whose answer the test gives by hand (C++ or QML): ask() only
// counts, and the fields stay "Unknown" until reply().
class FakeVersionInfo final : public VersionInfo {
    Q_OBJECT
    Q_PROPERTY(int requests READ requests NOTIFY requestsChanged)

public:
    using VersionInfo::VersionInfo;

    // How often the platform was asked.
    int requests() const { return m_requests; }

    Q_INVOKABLE void reply(const QString &applicationName, const QString &productVersion)
    {
        answer(applicationName, productVersion);
    }
    // Forgets the answer and the count: the next request asks again.
    Q_INVOKABLE void forget()
    {
        m_requests = 0;
        emit requestsChanged();
        reset();
    }

signals:
    void requestsChanged();

protected:
    void ask() override
    {
        ++m_requests;
        emit requestsChanged();
    }

private:
    int m_requests = 0;
};

} // namespace huelark
