#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace huelark {

class Store;

// An observable whose value is the store. While it has at least one listener
// it is subscribed to the store's change events and calls every listener once
// per event, in the order they were added; with none it is not subscribed.
// Owner thread only.
class StoreWatch {
public:
    explicit StoreWatch(std::shared_ptr<Store> store);
    ~StoreWatch();
    StoreWatch(const StoreWatch &) = delete;
    StoreWatch &operator=(const StoreWatch &) = delete;

    Store &store() const { return *m_store; }

    int addListener(std::function<void()> listener);
    void removeListener(int id);
    bool isSubscribed() const { return m_subscription.has_value(); }

private:
    void notify();

    std::shared_ptr<Store> m_store;
    std::map<int, std::function<void()>> m_listeners;
    int m_nextId = 0;
    std::optional<int> m_subscription;
};

} // namespace huelark
