#pragma once

#include <functional>

namespace huelark {

// Somewhere to run work later, in the order it was posted. The store uses one
// for its owner thread (change events, write completions) and one for file
// work. post() may be called from any thread.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(std::function<void()> job) = 0;
};

} // namespace huelark
