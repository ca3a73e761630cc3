// The weather dial: its countdown texts, the clock hand's angle and turn, the backgrounds, and which weather icon
// shows until when.
#include "app/views/component/weather_map.h"

#include <gtest/gtest.h>

#include "app/views/component/effect.h"
#include "app/views/component/role_play_fakes.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"

namespace ondavel {
namespace {

class WeatherMapTest : public ::testing::Test {
protected:
    // The dial finds its widgets by name, so the host needs all of these before a test constructs
    // a WeatherMap.
    void SetUp() override {
        for (const char* name : {"imgRadoLine", "imgDayBg", "imgNightBg"}) host.add<ImageView>().setName(name);
        for (const char* name : {"txtSeason", "txtTime"}) host.add<Text>().setName(name);
        host.add<Panel>().setName("pnlWeatherEffect");
    }
    WidgetLookup lookup() {
        return [this](std::string_view name) { return host.child(name); };
    }
    std::string time() { return host.child<Text>("txtTime")->text(); }
    std::string icon() {
        auto& effects = *host.child("pnlWeatherEffect");
        // Exactly one effect is expected at a time. Otherwise the count goes into the returned
        // text, so a failed comparison prints how many there were.
        if (effects.childCount() != 1) return "icons: " + std::to_string(effects.childCount());
        return static_cast<Effect&>(*effects.children().front()).playing();
    }

    // The order of the members matters: host is created under the root of app, so app has to be
    // constructed first.
    test::AppFixture app;
    Node& host = app.root().add<Node>();
    test::FakeMapModel map;
    test::FakeRole role;
};

TEST_F(WeatherMapTest, TheCountdownReadsHoursUnwrappedOrSaysTheDayOrNightLasts) {
    WeatherMap dial(lookup(), map, role);
    struct Case {
        double seconds;
        bool whole;
        bool night;
        std::string shown;
    };
    // 3725 s is 1 h, 2 min and 5 s. A day more reads 25 hours instead of wrapping to 01. A
    // negative time gives a dash, and with the whole flag set the night flag picks the text.
    for (const Case& c : {Case{3725, false, false, "01:02:05"}, Case{86400 + 3725, false, false, "25:02:05"},
                          Case{-1, false, false, "-"}, Case{0, true, false, "永昼"}, Case{0, true, true, "永夜"}}) {
        map.change = {c.seconds, c.whole};
        map.night = c.night;
        dial.update();
        EXPECT_EQ(time(), c.shown);
    }
    // The last case of the loop left night set, so the night background is the one on show.
    EXPECT_TRUE(host.child("imgNightBg")->visible());
    EXPECT_FALSE(host.child("imgDayBg")->visible());
    EXPECT_EQ(host.child<Text>("txtSeason")->text(), "春");
}

TEST_F(WeatherMapTest, TheHandStandsAtTheTimeOfDayAndTurnsOnceAGameDay) {
    // Half of 86400 s is half a turn, and midnight points to -90 degrees, so the hand stands at
    // 180 - 90 = 90. Three whole days leave no remainder and give -90 again.
    map.weather.gameTime = 43200;
    WeatherMap dial(lookup(), map, role);
    Node& hand = *host.child("imgRadoLine");
    EXPECT_FLOAT_EQ(hand.rotation(), 90);
    map.weather.gameTime = 86400 * 3;
    map.EVENT_UPDATE_WEATHER.emit(map.weather);
    EXPECT_FLOAT_EQ(hand.rotation(), -90);
    // An update has to replace the running turn. Two at once would move the hand at double speed.
    EXPECT_EQ(hand.runningActionCount(), 1u);
    app.engine().step(360);  // a quarter of the game day
    EXPECT_NEAR(hand.rotation(), 0, 0.01);
}

TEST_F(WeatherMapTest, ShowsTheFirstKnownUnexpiredWeatherUntilItEnds) {
    // Type 99 comes first and lasts longest but is unknown, so it is passed over and type 1 shows
    // until 1010, then type 2 until 1100.
    map.weather.featuresList = {
        {.type = 99, .expiredAt = 5000}, {.type = 1, .expiredAt = 1010}, {.type = 2, .expiredAt = 1100}};
    WeatherMap dial(lookup(), map, role);
    EXPECT_EQ(icon(), "rain");
    // The role's clock is separate from engine time, so it is set before the step that lets the
    // dial react. A weather whose expiredAt equals now has already ended.
    role.now = 1010;
    app.engine().step(10);
    EXPECT_EQ(icon(), "snow");
    role.now = 1100;
    app.engine().step(90);
    EXPECT_EQ(icon(), "sun");
    // After clearData the dial no longer follows the event: the emitted list leaves the icon as it
    // was.
    dial.clearData();
    map.weather.featuresList = {{.type = 3, .expiredAt = 9000}};
    map.EVENT_UPDATE_WEATHER.emit(map.weather);
    EXPECT_EQ(icon(), "sun");
}

}  // namespace
}  // namespace ondavel
