#include "platform/Runtime.h"
#include "platform/Clock.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using platform::ManualClock;
using platform::Runtime;

namespace {

struct ManualRuntime : ::testing::Test {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Runtime runtime{clock, Runtime::Mode::Manual};
    QObject owner;
};

TEST_F(ManualRuntime, RoutineFiresAtItsRunningTimeAndNotBefore)
{
    int fired = 0;
    double firedAt = -1;
    runtime.after(&owner, 300, [&] {
        ++fired;
        firedAt = runtime.time();
    });

    runtime.advance(299.9);
    EXPECT_EQ(fired, 0);
    runtime.advance(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_DOUBLE_EQ(firedAt, 300.0);

    runtime.advance(600);
    EXPECT_EQ(fired, 1) << "a delayed call runs once";
}

TEST_F(ManualRuntime, RoutinesFireInDueOrderWithinOneFrame)
{
    std::vector<int> order;
    runtime.after(&owner, 500, [&] { order.push_back(500); });
    runtime.after(&owner, 300, [&] { order.push_back(300); });
    runtime.frame(1'000'000'000); // one long frame passes both
    EXPECT_EQ(order, (std::vector<int>{300, 500}));
}

TEST_F(ManualRuntime, DestroyedOwnerNeverFires)
{
    auto doomed = std::make_unique<QObject>();
    bool fired = false;
    runtime.after(doomed.get(), 1, [&] { fired = true; });
    doomed.reset();
    runtime.advance(10);
    EXPECT_FALSE(fired);
}

TEST_F(ManualRuntime, CancelledCallNeverFires)
{
    bool fired = false;
    const int id = runtime.after(&owner, 1, [&] { fired = true; });
    EXPECT_TRUE(runtime.isPending(id));
    runtime.cancel(id);
    runtime.advance(10);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(runtime.isPending(id));
}

TEST_F(ManualRuntime, CallScheduledWhileRunningWaitsForALaterFrame)
{
    int outer = 0;
    int inner = 0;
    runtime.after(&owner, 0, [&] {
        ++outer;
        runtime.after(&owner, 0, [&] { ++inner; });
    });
    runtime.frame(0);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    runtime.frame(0);
    EXPECT_EQ(inner, 1);
}

TEST_F(ManualRuntime, AdvancingMovesTheManualClock)
{
    clock->setUtc(QDateTime(QDate(2026, 12, 22), QTime(14, 0), Qt::UTC));
    runtime.advance(90);
    EXPECT_EQ(clock->utcNow(), QDateTime(QDate(2026, 12, 22), QTime(14, 1, 30), Qt::UTC));
    EXPECT_DOUBLE_EQ(runtime.time(), 90.0);
}

} // namespace
