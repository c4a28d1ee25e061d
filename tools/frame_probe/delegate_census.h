#pragma once

#include <QObject>
#include <QSet>

class QQuickItem;

// Counts the delegates a list view creates and destroys: each scan takes the
// children of the view's content item it has not seen yet, and each one's
// destruction is followed, so a delegate destroyed and re-created counts
// twice even at the same address.
class DelegateCensus : public QObject {
    Q_OBJECT

public:
    explicit DelegateCensus(QQuickItem *contentItem, QObject *parent = nullptr);

    // Takes the new children; returns how many there were.
    int scan();
    // From now on, creations and destructions count.
    void startCounting();

    int live() const { return int(m_live.size()); }
    int created() const { return m_created; }
    int destroyed() const { return m_destroyed; }

private:
    QQuickItem *m_contentItem;
    QSet<QObject *> m_live;
    bool m_counting = false;
    int m_created = 0;
    int m_destroyed = 0;
};
