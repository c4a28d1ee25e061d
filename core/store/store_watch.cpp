/*
 * Passes a store's change events on to listeners through a single shared subscription. That
 * subscription's callback holds a bare this pointer, so the destructor has to end it.
 */
#include "core/store/store_watch.h"

#include "core/store/listener_map.h"
#include "core/store/store.h"

namespace huelark {

StoreWatch::StoreWatch(std::shared_ptr<Store> store)
    : m_store(std::move(store))
{ }

StoreWatch::~StoreWatch()
{
    if (m_subscription)
        m_store->unsubscribe(*m_subscription);
}

int StoreWatch::addListener(std::function<void()> listener)
{
    // Ids only grow, so the map's key order is also the order in which listeners were added.
    const int id = m_nextId++;
    m_listeners.emplace(id, std::move(listener));
    if (!m_subscription)
        m_subscription = m_store->subscribe([this](const StoreChange &) { notify(); });
    return id;
}

void StoreWatch::removeListener(int id)
{
    m_listeners.erase(id);
    if (m_listeners.empty() && m_subscription) {
        m_store->unsubscribe(*m_subscription);
        m_subscription.reset();
    }
}

void StoreWatch::notify()
{
    callEachListener(m_listeners, [](const std::function<void()> &listener) { listener(); });
}

} // namespace huelark
