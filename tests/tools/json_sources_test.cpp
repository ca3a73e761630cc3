/*
 * Checks the rules for three kinds of JSON source: tables of rows, tables of texts, and settings.
 * Valid tables are compared with their exact normalised text, while faulty input goes through
 * sourceError, whose message must hold the expected reason. Nothing here touches the disk, as the
 * checks take the text itself along with a file name for messages.
 */
#include "assetc/json_sources.h"

#include <gtest/gtest.h>

#include "tools/fixtures.h"

namespace ondavel::assetc {

TEST(ConfigTable, NormalisesOneRowALine) {
    // Spaces and the blank line go, but keys keep their order, and a row may add a key, here boss,
    // that earlier rows lack.
    EXPECT_EQ(checkTable("fish.json", "[\n{\"id\": 1, \"gold\": 2},\n\n{\"id\": 2, \"gold\": 40, \"boss\": true}\n]\n"),
              "[\n{\"id\":1,\"gold\":2},\n{\"id\":2,\"gold\":40,\"boss\":true}\n]\n");
}

TEST(ConfigTable, RefusesFaultsAtTheRowsLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"[\n{\"id\": 1},\n{\"id\": 1}\n]", "fish.json:3: id 1 is already used on line 2"},
        {"[\n{\"id\": 1, \"gold\": 2},\n{\"id\": 2, \"gold\": \"2\"}\n]",
         "fish.json:3: \"gold\" is text here but a number on line 2"},
        {"[\n{\"id\": 1},\n{\"gold\": 2}\n]", "fish.json:3: this row has no id"},
        {"[\n{\"id\": 1, \"id\": 2}\n]", "fish.json:2: the key \"id\" appears twice"},
        {"[\n{\"id\": 1}\n{\"id\": 2}\n]", "fish.json:2: one entry a line, each followed by a comma"},
        {"[\n{\"id\": 1},\n{\"id\": 2},\n]", "fish.json:3: the last entry takes no comma"},
        {"[\n{\"id\": 1, \"gold\": }\n]", "fish.json:2: syntax error"},
        {"[{\"id\": 1}]", "fish.json:1: a table starts with '['"},
        {"[\n[1, 2]\n]", "fish.json:2: a row is one object"},
    };
    for (const auto& c : cases) {
        // An accepted text gives an empty error, in which no message is found, so the case fails.
        std::string error = test::sourceError([&] { checkTable("fish.json", c.text); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(TextTable, RefusesRepeatedKeysAndNonText) {
    EXPECT_EQ(checkTexts("lang.json", "{\n\"a.b\": \"确定\",\n\"c\":\"%d元\"\n}"),
              "{\n\"a.b\": \"确定\",\n\"c\": \"%d元\"\n}\n");
    EXPECT_NE(test::sourceError([] {
                  checkTexts("lang.json", "{\n\"a\": \"x\",\n\"a\": \"y\"\n}");
              }).find("lang.json:3: \"a\" is already on line 2"),
              std::string::npos);
    EXPECT_NE(
        test::sourceError([] { checkTexts("lang.json", "{\n\"a\": 3\n}"); }).find("lang.json:2: \"a\" should be text"),
        std::string::npos);
}

TEST(Settings, ThePackageCarriesNoSecret) {
    const std::string empty =
        R"({"apiKey": "", "updateKey": "", "wechatPassword": "", "appKey": "", "sdkUrl": "", "relayUrl": ""})";
    EXPECT_NO_THROW(checkSettings("global.json", empty));
    std::string leaked = empty;
    // Only one entry is altered, so the refusal must name that key.
    leaked.replace(leaked.find(R"("appKey": "")"), 12, R"("appKey": "k3y")");
    EXPECT_NE(test::sourceError([&] { checkSettings("global.json", leaked); }).find("\"appKey\" is a secret"),
              std::string::npos);
    EXPECT_NE(test::sourceError([] { checkSettings("global.json", "{}"); }).find("need \"apiKey\""), std::string::npos);
}

}  // namespace ondavel::assetc
