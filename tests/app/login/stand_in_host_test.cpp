// The stand-in host answers later, on the game's thread, and never a callback whose owner has gone.
#include "app/platform/stand_in_host.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace ondavel {

TEST(StandInHost, CallsBackOnTheNextFrameAndNotOnceTheOwnerHasGone) {
    Engine engine;
    StandInHost host;
    std::vector<std::string> codes;
    auto owner = std::make_unique<Lifetime>();
    HostCallback collect(*owner,
                         [&](const std::optional<std::string>& value) { codes.push_back(value.value_or("-")); });
    ASSERT_TRUE(host.call({.method = "wxLogin", .args = {collect}}));
    EXPECT_TRUE(codes.empty());
    engine.step(0);
    EXPECT_EQ(codes, std::vector<std::string>{std::string(StandInHost::WECHAT_CODE)});

    host.setWechatCode("code-2");
    host.call({.method = "wxLogin", .args = {collect}});
    owner.reset();
    engine.step(0);
    EXPECT_EQ(codes.size(), 1U);

    host.fail("getAppID");
    EXPECT_FALSE(host.call({.method = "getAppID"}));
    EXPECT_EQ(host.count("getAppID"), 1);
    EXPECT_EQ(std::get<int64_t>(*host.call({.method = "getCurrChannel"})), StandInHost::CHANNEL);
}

}  // namespace ondavel
