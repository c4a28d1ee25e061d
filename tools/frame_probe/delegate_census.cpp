/*
 * Compares the content item's children with a set of known live ones, and drops each from the set
 * when it is destroyed.
 */
#include "delegate_census.h"

#include <QQuickItem>

DelegateCensus::DelegateCensus(QQuickItem *contentItem, QObject *parent)
    : QObject(parent)
    , m_contentItem(contentItem)
{ }

int DelegateCensus::scan()
{
    int found = 0;
    const QList<QQuickItem *> children = m_contentItem->childItems();
    for (QQuickItem *child : children) {
        if (m_live.contains(child))
            continue;
        m_live.insert(child);
        ++found;
        connect(child, &QObject::destroyed, this, [this, child] {
            m_live.remove(child);
            if (m_counting)
                ++m_destroyed;
        });
    }
    if (m_counting)
        m_created += found;
    return found;
}

void DelegateCensus::startCounting()
{
    // Rows that already exist are taken in first, so they don't count as created during the
    // measured period.
    scan();
    m_counting = true;
    m_created = 0;
    m_destroyed = 0;
}
