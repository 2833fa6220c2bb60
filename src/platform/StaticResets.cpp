#include "platform/StaticResets.h"

#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>> &quitHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
std::vector<std::function<void()>> &resetHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

void StaticResets::onQuit(std::function<void()> hook)
{
    quitHooks().push_back(std::move(hook));
}

void StaticResets::onReset(std::function<void()> hook)
{
    resetHooks().push_back(std::move(hook));
}

void StaticResets::quitting()
{
    for (const auto &hook : quitHooks())
        hook();
}

void StaticResets::resetAll()
{
    for (const auto &hook : resetHooks())
        hook();
}

} // namespace platform
