/*
 * Taps a named button on three platforms while a temporary log sink collects the lines, and
 * expects the line with view, widget and position on Windows alone. A last tap on the button with
 * touch disabled must log nothing for it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// Collects every logged line while it lives, passing each on to the sink it replaced.
struct AllLines {
    std::vector<std::string> lines;
    Log::Sink previous;
    AllLines() {
        // The sink captures this, so the object must stay where it was built until its destructor
        // puts the old sink back.
        previous = Log::setSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (previous) previous(level, line);
        });
    }
    ~AllLines() { Log::setSink(previous); }
    // Counts lines that contain the text, not occurrences within a line.
    int count(std::string_view part) const {
        int n = 0;
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST(WidgetTouchLog, OnWindowsABeganTouchOnAWidgetIsLoggedWithItsViewAndName) {
    test::AppFixture fixture;
    auto& view = fixture.viewMgr().layer(ViewMgr::Layer::view).add<ViewBase>();
    view.setName("SHOP_VIEW");
    auto& button = view.add<Button>();
    button.setName("btnBuy");
    button.setPosition(100, 40);
    button.setSize(80, 40);
    for (Platform platform : {Platform::windows, Platform::android, Platform::mac}) {
        fixture.engine().setPlatform(platform);
        // A new collector for each platform, so one pass's lines don't count in the next.
        AllLines log;
        test::tap({130, 60});
        EXPECT_EQ(log.count("视图[SHOP_VIEW], 控件名:btnBuy, 点击位置[x:130,y:60]"),
                  platform == Platform::windows ? 1 : 0)
            << platformName(platform);
    }
    fixture.engine().setPlatform(Platform::windows);
    button.setTouchEnabled(false);
    AllLines log;
    test::tap({130, 60});
    EXPECT_EQ(log.count("控件名:btnBuy"), 0);
}

}  // namespace ondavel
