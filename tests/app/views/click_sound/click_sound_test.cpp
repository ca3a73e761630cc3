// Which click a widget makes by its window's rows, its name and its kind, chosen once and kept, by real taps.
#include "app/views/click_sound.h"

#include <type_traits>

#include <gtest/gtest.h>

#include "app/utils/res_path.h"
#include "app/views/view_base.h"
#include "app/views/view_mgr.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

class ClickSoundTest : public ::testing::Test {
protected:
    // Row order matters. "btnBuyMore" begins with "btnBuy", so the first row takes it and the
    // third, "never", is not reached; "btnClose" misses the first row and falls to "btn".
    ClickSoundTest()
        : sound({{.view = "SHOP", .name = "btnBuy", .sound = "coin"},
                 {.view = "SHOP", .name = "btn", .sound = std::nullopt},
                 {.view = "SHOP", .name = "btnBuyMore", .sound = "never"},
                 {.view = "MAIL", .name = "img", .sound = "page"}},
                [this](const std::string& path) { played.push_back(path); }) {}

    template <class W = Button>
    W& widget(const char* view, const char* name) {
        ViewBase& host = app.viewMgr().showBuilt(view, [] { return std::make_unique<ViewBase>(); });
        host.setName(view);
        // A bare Widget is built without a picture, while the button and image kinds need one, so
        // the type picks the constructor call at compile time.
        W& made = [&]() -> W& {
            if constexpr (std::is_same_v<W, Widget>) {
                return host.add<W>();
            } else {
                return host.add<W>("common/btn_1_normal.png");
            }
        }();
        made.setName(name);
        made.setTouchEnabled(true);
        // Each stands clear of the others, whichever window holds it.
        made.setPosition(-400 + 90 * static_cast<float>(placed++), 0);
        return made;
    }
    void tap(Widget& w) { test::tap(w.toWorld({w.size().width / 2, w.size().height / 2})); }

    test::AppFixture app;
    std::vector<std::string> played;
    // Stands after the app and the list of played paths, so both exist before it starts and are
    // still there when it is destroyed.
    ClickSound sound;
    // Counts the widgets made so far and moves each 90 to the right: -400, -310, -220 and so on.
    // Overlapping widgets could take each other's taps.
    int placed = 0;
};

TEST_F(ClickSoundTest, TheFirstMatchingRowOfTheWindowChooses) {
    auto& buy = widget("SHOP", "btnBuyMore");
    tap(buy);
    EXPECT_EQ(played, (std::vector<std::string>{resPath::getSound("coin")}));
    EXPECT_EQ(sound.chosen(buy), resPath::getSound("coin"));
    // A row without a sound silences every widget whose name it begins.
    auto& close = widget("SHOP", "btnClose");
    tap(close);
    EXPECT_EQ(played.size(), 1U);
    // An empty string means a row chose silence. That differs from no choice at all, which the
    // next test sees as an empty optional.
    EXPECT_EQ(sound.chosen(close), "");
    auto& picture = widget<ImageView>("MAIL", "imgLetter");
    tap(picture);
    EXPECT_EQ(played.back(), resPath::getSound("page"));
}

TEST_F(ClickSoundTest, WithoutARowButtonsClickAndCloseOthersStaySilent) {
    auto& close = widget("MAIL", "btnClose");
    auto& back = widget("MAIL", "btnBack");
    auto& longer = widget("MAIL", "btnCloseAll");
    auto& ok = widget("MAIL", "btnOk");
    auto& plain = widget<Widget>("SHOP", "pnlCard");
    // Without a picture the widget has no extent of its own, so it needs a size before a tap can
    // land on it.
    plain.setSize(50, 50);
    // Five taps give four sounds, as the plain widget stays silent. "btnCloseAll" gets the
    // ordinary click, so the closing names are matched whole, unlike the rows, which match by
    // beginning.
    for (Widget* w : std::initializer_list<Widget*>{&close, &back, &longer, &ok, &plain}) tap(*w);
    EXPECT_EQ(played, (std::vector<std::string>{resPath::getSound("close"), resPath::getSound("close"),
                                                resPath::getSound("ui_click"), resPath::getSound("ui_click")}));
    // Nothing matched, so nothing was chosen: a later row would still be asked.
    EXPECT_FALSE(sound.chosen(ok));
    // Both defaults are sounds the game ships.
    EXPECT_TRUE(engine().files().exists(resPath::getSound("close")));
    EXPECT_TRUE(engine().files().exists(resPath::getSound("ui_click")));
}

TEST_F(ClickSoundTest, AChoiceStaysAndAGivenSoundWins) {
    auto& buy = widget("SHOP", "btnBuy");
    // Given before the first tap, "bell" beats the "coin" row that would otherwise match this
    // button, and the second tap repeats it.
    sound.setClickSound(buy, "bell");
    tap(buy);
    tap(buy);
    EXPECT_EQ(played, (std::vector<std::string>{resPath::getSound("bell"), resPath::getSound("bell")}));
    // An empty sound silences the button instead of handing the choice back to the rows, so the
    // count stays at 2.
    sound.setClickSound(buy, "");
    tap(buy);
    EXPECT_EQ(played.size(), 2U);
}

TEST(ClickSound, ChainsOntoTheObserverBeforeItAndPutsItBack) {
    test::AppFixture app;
    int seen = 0;
    Widget::TouchCallback counter = [&](const TouchEvent&, Widget&) { ++seen; };
    // The observer is static, shared by all widgets, and this one refers to a local counter. It
    // must therefore be cleared at the end of the test, or a later touch would call it after the
    // counter is gone.
    Widget::setTouchObserver(counter);
    auto& button = app.root().add<Button>("common/btn_1_normal.png");
    button.setName("btnGo");
    button.setPosition(200, 200);
    const Vec2 middle = button.toWorld({button.size().width / 2, button.size().height / 2});
    {
        std::vector<std::string> played;
        ClickSound sound({}, [&](const std::string& path) { played.push_back(path); }, counter);
        test::tap(middle);
        EXPECT_EQ(played.size(), 1U);
        // One tap reaches the observer twice but plays a single sound. The chained counter still
        // sees both events while the sound object is in place.
        EXPECT_EQ(seen, 2);
    }
    test::tap(middle);
    // The inner scope has ended the sound object. The count moves from 2 to 4, which shows that
    // the earlier observer is back in place and was not lost.
    EXPECT_EQ(seen, 4);
    Widget::setTouchObserver({});
}

}  // namespace
}  // namespace ondavel
