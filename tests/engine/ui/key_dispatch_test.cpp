// Key listeners by priority, consuming, and the focused widget that keeps the keys.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

using Calls = std::vector<std::string>;

const KeyEvent kBack{.key = Key::back};

}  // namespace

TEST(KeyDispatch, PriorityThenNewestFirstAndConsuming) {
    KeyDispatcher keys;
    Lifetime owner;
    Calls calls;
    // Each listener notes its name and whether the key went down or up, then returns the given
    // answer; true consumes the key and ends the dispatch.
    auto as = [&](std::string name, bool consume) {
        return [&calls, name, consume](const KeyEvent& e) {
            calls.push_back(name + (e.pressed ? " down" : " up"));
            return consume;
        };
    };
    // The priority left out lies between 10 and -5, and there the newer listener goes before the
    // older one. "low" consumes the key, so "lowest" is not called.
    keys.listen(owner, as("old", false));
    keys.listen(owner, as("high", false), 10);
    keys.listen(owner, as("new", false));
    keys.listen(owner, as("low", true), -5);
    keys.listen(owner, as("lowest", true), -9);
    EXPECT_TRUE(keys.dispatch(kBack));
    EXPECT_EQ(calls, (Calls{"high down", "new down", "old down", "low down"}));

    calls.clear();
    KeyEvent release = kBack;
    release.pressed = false;
    // At 100 this listener would come first and consume the key. After its removal by id, "high"
    // is the first to hear the release.
    ListenerId top = keys.listen(owner, as("top", true), 100);
    keys.remove(top);
    keys.dispatch(release);
    EXPECT_EQ(calls.front(), "high up");
}

TEST(KeyDispatch, OwnersGonePausedOrRemovedMidDispatch) {
    Engine engine;
    KeyDispatcher& keys = engine.keys();
    Calls calls;
    auto window = std::make_unique<Lifetime>();
    auto& pooled = engine.stage().add<Node>();
    // The id is declared ahead because the "first" listener captures it by reference and needs it
    // during the dispatch, while the value arrives only when "second" is registered below.
    ListenerId second = 0;
    keys.listen(*window, [&](const KeyEvent&) { return calls.emplace_back("gone"), true; }, 5);
    keys.listen(pooled.lifetime(), [&](const KeyEvent&) { return calls.emplace_back("pooled"), true; }, 4);
    keys.listen(
        engine.stage().lifetime(),
        [&](const KeyEvent&) {
            calls.emplace_back("first");
            // Both changes happen in the middle of a dispatch. "second" is still to come and must
            // be left out, and "late" must wait for the next key although it ranks higher. As
            // nothing else consumes the key, that dispatch returns false.
            keys.remove(second);
            keys.listen(
                engine.stage().lifetime(), [&](const KeyEvent&) { return calls.emplace_back("late"), true; }, 9);
            return false;
        },
        3);
    second =
        keys.listen(engine.stage().lifetime(), [&](const KeyEvent&) { return calls.emplace_back("second"), true; }, 2);
    window.reset();
    auto held = pooled.detach();  // off the stage: paused
    EXPECT_FALSE(keys.dispatch(kBack));
    EXPECT_EQ(calls, (Calls{"first"}));
    engine.stage().add(std::move(held));
    // "late" now runs first, at 9, and consumes the key, so neither "pooled", back on the stage at
    // 4, nor "first" is reached.
    keys.dispatch(kBack);
    EXPECT_EQ(calls, (Calls{"first", "late"}));
}

TEST(KeyDispatch, AFocusedWidgetGetsEveryKeyAndTheText) {
    Engine engine;
    Calls calls;
    class Field : public Widget {
    public:
        explicit Field(Calls& calls) : _calls(calls) {}

    protected:
        void onKey(const KeyEvent& e) override { _calls.emplace_back(e.key == Key::back ? "key back" : "key"); }
        void onTextInput(const TextInputEvent& e) override { _calls.push_back("text " + e.text); }
        void onTextEditing(const TextEditingEvent& e) override { _calls.push_back("editing " + e.composition); }
        void onFocusLost() override { _calls.emplace_back("lost"); }

    private:
        Calls& _calls;
    };
    auto& a = engine.stage().add<Field>(calls);
    auto& b = engine.stage().add<Field>(calls);
    // Even at priority 1000 this listener waits behind the focused widget. It is heard once, for
    // the key sent after the blur.
    engine.keys().listen(
        engine.stage().lifetime(), [&](const KeyEvent&) { return calls.emplace_back("window"), true; }, 1000);
    EXPECT_FALSE(engine.keys().dispatch(TextInputEvent{"lost text"}));
    engine.keys().focus(a);
    engine.keys().dispatch(kBack);
    engine.keys().dispatch(TextEditingEvent{"ni", 2});
    engine.keys().dispatch(TextInputEvent{"你"});
    engine.keys().focus(b);  // a hears that it lost the focus
    // The blur makes the second "lost", this time from b; the first came from a when the focus
    // moved on.
    engine.keys().blur();
    engine.keys().dispatch(kBack);
    EXPECT_EQ(calls, (Calls{"key back", "editing ni", "text 你", "lost", "lost", "window"}));
}

}  // namespace ondavel
