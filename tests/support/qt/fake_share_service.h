#pragma once

#include "app/platform/share_service.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace huelark {

// Records what was shared; the test ends each share with finish() or fail().
class FakeShareService final : public ShareService {
    Q_OBJECT

public:
    using ShareService::ShareService;

    void share(const QString &path, const QString &message, const QString &copyName) override
    {
        m_shares.append({ path, message });
        m_copyNames.append(copyName);
    }

    // Every share so far: { path, message }, and the name of each one's copy.
    const QList<QPair<QString, QString>> &shares() const { return m_shares; }
    const QStringList &copyNames() const { return m_copyNames; }

    void finish() { emit finished(); }
    void fail(const QString &reason) { emit failed(reason); }

private:
    QList<QPair<QString, QString>> m_shares;
    QStringList m_copyNames;
};

} // namespace huelark
