#pragma once

#include <map>
#include <vector>

namespace huelark {

// Calls each listener that is registered when the call starts and still
// registered when its turn comes: a listener may remove others, or itself,
// while we go. Listeners are copied before the call for the same reason.
template<class Listener, class Call>
void callEachListener(const std::map<int, Listener> &listeners, Call call)
{
    std::vector<int> ids;
    ids.reserve(listeners.size());
    for (const auto &entry : listeners)
        ids.push_back(entry.first);
    for (const int id : ids) {
        const auto found = listeners.find(id);
        if (found == listeners.end())
            continue;
        const Listener listener = found->second;
        call(listener);
    }
}

} // namespace huelark
