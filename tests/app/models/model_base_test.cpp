/*
 * Drives ModelBase through a small model that adds just two events, one with an int64_t payload
 * and one with none. The tests register callbacks under a Lifetime, dispatch, and read the result
 * from a local log or counter straight after the call, since dispatching runs the listeners before
 * it returns. They cover the matching of names, the ways a listener ends, and dispatches during
 * which a listener edits the list, destroys the model or throws.
 */
#include "app/models/model_base.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace ondavel {
namespace {

struct Wallet : ModelBase {
    static constexpr ModelEvent<int64_t> EVENT_UPDATE_GOLD{"EVENT_UPDATE_GOLD"};
    static constexpr ModelEvent<> EVENT_RESET{"EVENT_RESET"};
};

}  // namespace

TEST(ModelBase, ListenersHearTheirEventWhateverTheCase) {
    Wallet wallet;
    Lifetime owner;
    std::vector<int64_t> heard;
    wallet.addEventListener(Wallet::EVENT_UPDATE_GOLD, owner, [&](int64_t gold) { heard.push_back(gold); });
    // A listener may leave the payload out. Both listeners hear each dispatch in the order they
    // were added, hence 5000, -1, 7, -1.
    wallet.addEventListener(ModelEvent<int64_t>{"event_update_gold"}, owner, [&] { heard.push_back(-1); });
    wallet.dispatchEvent(Wallet::EVENT_UPDATE_GOLD, int64_t{5000});
    wallet.dispatchEvent(ModelEvent<int64_t>{"Event_Update_Gold"}, int64_t{7});
    EXPECT_EQ(heard, (std::vector<int64_t>{5000, -1, 7, -1}));
    EXPECT_TRUE(wallet.hasEventListener("event_update_gold"));
    EXPECT_FALSE(wallet.hasEventListener("EVENT_RESET"));
}

TEST(ModelBase, RemovalByHandleTagEventAndOwner) {
    Wallet wallet;
    Lifetime owner;
    auto view = std::make_unique<Lifetime>();
    int calls = 0;
    // The three listeners add 1, 10 and 100, so the sum tells which of them ran: 10 means the
    // tagged one alone.
    ModelListenerId first = wallet.addEventListener(Wallet::EVENT_RESET, owner, [&] { ++calls; });
    wallet.addEventListener(Wallet::EVENT_RESET, owner, [&] { calls += 10; }, "hud");
    wallet.addEventListener(Wallet::EVENT_RESET, *view, [&] { calls += 100; });
    wallet.removeEventListener(first);
    wallet.removeEventListener(first);  // twice: nothing more
    wallet.removeEventListener(12345);  // unknown
    // The end of its Lifetime removes the third listener without any handle or tag.
    view.reset();
    wallet.dispatchEvent(Wallet::EVENT_RESET);
    EXPECT_EQ(calls, 10);
    wallet.removeEventListenersByTag("hud");
    wallet.dispatchEvent(Wallet::EVENT_RESET);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(wallet.hasEventListener("EVENT_RESET"));
}

TEST(ModelBase, ListenersMayChangeTheListOrDropTheModelMidDispatch) {
    auto wallet = std::make_unique<Wallet>();
    Lifetime owner;
    std::vector<std::string> log;
    ModelListenerId second = 0;
    wallet->addEventListener(Wallet::EVENT_RESET, owner, [&] {
        log.emplace_back("first");
        // A listener removed during a dispatch is not called any more in it, and one added during
        // it waits for the next, so the log holds "first" alone.
        wallet->removeEventListener(second);
        wallet->addEventListener(Wallet::EVENT_RESET, owner, [&] { log.emplace_back("late"); });
    });
    second = wallet->addEventListener(Wallet::EVENT_RESET, owner, [&] { log.emplace_back("second"); });
    wallet->dispatchEvent(Wallet::EVENT_RESET);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    wallet->removeAllEventListeners();
    // The callback destroys the model whose dispatch is still running; the listener after it must
    // not be called, so the log stays at one entry.
    wallet->addEventListener(Wallet::EVENT_RESET, owner, [&] { wallet.reset(); });
    wallet->addEventListener(Wallet::EVENT_RESET, owner, [&] { log.emplace_back("after drop"); });
    wallet->dispatchEvent(Wallet::EVENT_RESET);
    EXPECT_EQ(wallet, nullptr);
    EXPECT_EQ(log.size(), 1U);
}

TEST(ModelBase, AThrowingListenerReachesTheDispatcherAndLeavesTheModelUsable) {
    Wallet wallet;
    Lifetime owner;
    int calls = 0;
    wallet.addEventListener(Wallet::EVENT_RESET, owner, [] { throw ProgramError("boom"); });
    EXPECT_THROW(wallet.dispatchEvent(Wallet::EVENT_RESET), ProgramError);
    wallet.removeAllEventListeners();
    wallet.addEventListener(Wallet::EVENT_RESET, owner, [&] { ++calls; });
    wallet.dispatchEvent(Wallet::EVENT_RESET);
    EXPECT_EQ(calls, 1);
}

TEST(ModelBase, OneNameOnePayloadType) {
    Wallet wallet;
    Lifetime owner;
    wallet.addEventListener(Wallet::EVENT_UPDATE_GOLD, owner, [] {});
    // The name is already tied to an int64_t payload, so dispatching it without one throws, even
    // though the listener itself takes no argument. An empty name throws as well.
    EXPECT_THROW(wallet.dispatchEvent(ModelEvent<>{"EVENT_UPDATE_GOLD"}), ProgramError);
    EXPECT_THROW(wallet.dispatchEvent(ModelEvent<>{""}), ProgramError);
}

}  // namespace ondavel
