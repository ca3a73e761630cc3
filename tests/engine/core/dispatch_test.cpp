// Listeners and timers that change their own dispatcher while it walks.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scheduler.h"
#include "engine/core/signal.h"

namespace ondavel {

TEST(Signal, ListenersMayRemoveThemselvesOthersAndTheSignal) {
    Lifetime owner;
    auto signal = std::make_unique<Signal<int>>();
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads the real id
    // only when it runs.
    ListenerId second = 0;
    ListenerId first = signal->connect(owner, [&](int v) {
        calls.push_back("first " + std::to_string(v));
        // The lambda goes on using its captures after removing itself, so the signal must keep a
        // removed listener intact until it returns.
        signal->disconnect(first);
        signal->disconnect(second);
        signal->connect(owner, [&](int) { calls.emplace_back("late"); });
    });
    second = signal->connect(owner, [&](int) { calls.emplace_back("second"); });
    signal->emit(1);
    // The second listener was removed before its turn, and the one connected during the emission
    // waits for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    signal->emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late"}));

    // Destroys the signal from inside its own emission, which must then end without calling the
    // listeners that remain.
    signal->connect(owner, [&](int) { signal.reset(); });
    signal->connect(owner, [&](int) { calls.emplace_back("after reset"); });
    signal->emit(3);
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(calls.back(), "late");
}

TEST(Signal, SkipsListenersWhoseOwnerIsGone) {
    Signal<> signal;
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    Lifetime keeper;
    signal.connect(*owner, [&] { ++calls; });
    signal.connect(keeper, [&] { owner.reset(); });
    signal.connect(keeper, [&] { calls += 10; });
    signal.emit();
    // The first listener adds 1 before its owner goes and the last adds 10. The second emission
    // adds only the 10, giving 21.
    EXPECT_EQ(calls, 11);
    signal.emit();
    EXPECT_EQ(calls, 21);
}

TEST(Scheduler, RepeatsOneShotsAndDelays) {
    Scheduler scheduler;
    Lifetime owner;
    std::vector<std::string> log;
    scheduler.every(owner, 1.0, [&] { log.emplace_back("every"); });
    scheduler.after(owner, 1.5, [&] { log.emplace_back("after"); });
    // An interval of 0 fires on each update, here limited to two times.
    scheduler.schedule(owner, [&](double) { log.emplace_back("twice"); }, 0, 2);
    for (int i = 0; i < 4; ++i) scheduler.update(0.5);
    // Updates end at 0.5, 1.0, 1.5 and 2.0. At 1.0 two timers are due and run in the order they
    // were added.
    EXPECT_EQ(log, (std::vector<std::string>{"twice", "every", "twice", "after", "every"}));
}

TEST(Scheduler, CallbacksMayCancelAndScheduleMidWalk) {
    Scheduler scheduler;
    Lifetime owner;
    int a = 0, b = 0, next = 0;
    TimerId idB = 0;
    TimerId idA = scheduler.everyFrame(owner, [&](double) {
        ++a;
        scheduler.cancel(idA);
        // The second timer is cancelled before the walk reaches it, so it must not run even in
        // this update.
        scheduler.cancel(idB);
        scheduler.nextFrame(owner, [&] { ++next; });
    });
    idB = scheduler.everyFrame(owner, [&](double) { ++b; });
    scheduler.update(0.016);
    EXPECT_EQ(next, 0);  // added during the walk: waits for the next frame
    scheduler.update(0.016);
    scheduler.update(0.016);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(next, 1);
    // Cancelled timers and finished one-shots are removed, not just skipped.
    EXPECT_EQ(scheduler.size(), 0U);
}

TEST(Scheduler, OwnerGoneOrPaused) {
    Scheduler scheduler;
    auto owner = std::make_unique<Lifetime>();
    int calls = 0;
    scheduler.every(*owner, 0.1, [&] { ++calls; });
    owner->setPaused(true);
    // Time spent paused doesn't count: ten intervals pass here, yet after resuming only the next
    // full interval fires.
    scheduler.update(1);
    EXPECT_EQ(calls, 0);
    owner->setPaused(false);
    scheduler.update(0.1);
    EXPECT_EQ(calls, 1);
    owner.reset();
    scheduler.update(0.1);
    EXPECT_EQ(calls, 1);
    // The update after the owner's end also drops its timer.
    EXPECT_EQ(scheduler.size(), 0U);
}

TEST(Lifetime, RenewEndsWhatWasHandedOut) {
    Lifetime owner;
    LifeToken token = owner.token();
    EXPECT_TRUE(token.alive());
    // Tokens given out earlier die although the owner lives on, while tokens taken afterwards are
    // valid.
    owner.renew();
    EXPECT_FALSE(token.alive());
    EXPECT_TRUE(owner.token().alive());
}

}  // namespace ondavel
