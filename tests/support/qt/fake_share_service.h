#pragma once

#include "app/platform/share_service.h"

#include <QList>
#include <QPair>

namespace huelark {

// Records what was shared; the test ends each share with finish() or fail().
class FakeShareService final : public ShareService {
    Q_OBJECT

public:
    using ShareService::ShareService;

    void share(const QString &path, const QString &message) override { m_shares.append({ path, message }); }

    // Every share so far: { path, message }.
    const QList<QPair<QString, QString>> &shares() const { return m_shares; }

    void finish() { emit finished(); }
    void fail(const QString &reason) { emit failed(reason); }

private:
    QList<QPair<QString, QString>> m_shares;
};

} // namespace huelark
