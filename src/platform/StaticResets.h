#pragma once

#include <functional>

namespace platform {

// In-memory state that a real relaunch would lose (static caches, singletons,
// shutting-down flags). Each owner registers once; the host calls quitting()
// when the app begins to quit and resetAll() before the next launch.
class StaticResets {
public:
    static void onQuit(std::function<void()> hook);
    static void onReset(std::function<void()> hook);
    static void quitting();
    static void resetAll();
};

} // namespace platform
