// Stored data expressions decoded on first read and kept, the walks in position and key order, and texts that are
// parsed, never evaluated.
#include "lib/conf/conf.h"

#include <gtest/gtest.h>

namespace ondavel {
namespace {

// Mixes what the Conf tests need: two entries in sequence, one past a gap, a string key with a
// plain number, and a text that is a call and so does not decode.
std::shared_ptr<ConfStore> fishStore() {
    auto store = std::make_shared<ConfStore>();
    store->set(int64_t{1}, R"({id = 101, name = "gold shark", speeds = {1.5, 2, 3}})");
    store->set(int64_t{2}, "{id = 102, ['boss'] = true, [3] = 'third'}");
    store->set(int64_t{4}, "{id = 104}");  // past the gap at 3: not positional
    store->set(std::string("version"), "7");
    store->set(std::string("broken"), "os.exit(1)");
    return store;
}

// In the raw string the escapes reach the parser undecoded, so it must turn \t into a tab and \65,
// a decimal character code, into "A". The six unnamed values take positions 1 to 6 in order, which
// leaves 7 free for the explicit key.
TEST(ConfValue, ParsesTheLiteralsOfTheRecordForm) {
    const auto value = ConfValue::parse(R"(-- a comment
        { 1, -2.5, 0x10, "tab\there", 'q\'s', [[long
text]], nested = {a = {b = {}}}, [7] = false, skip = nil; last = "\65" })");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value->get(int64_t{1})->asNumber(), 1);
    EXPECT_EQ(*value->get(int64_t{2})->asNumber(), -2.5);
    EXPECT_EQ(*value->get(int64_t{3})->asNumber(), 16);
    EXPECT_EQ(*value->get(int64_t{4})->asString(), "tab\there");
    EXPECT_EQ(*value->get(int64_t{5})->asString(), "q's");
    EXPECT_EQ(*value->get(int64_t{6})->asString(), "long\ntext");
    EXPECT_NE(value->get("nested")->get("a")->get("b")->asTable(), nullptr);
    EXPECT_EQ(*value->get(int64_t{7})->asBool(), false);
    // A field set to nil is absent, not present with an empty value.
    EXPECT_EQ(value->get("skip"), nullptr);
    EXPECT_EQ(*value->get("last")->asString(), "A");
}

TEST(ConfValue, RefusesWhatIsNoLiteral) {
    // The braces balance, so nesting one level too deep is the only reason to refuse this text.
    const std::string deep = std::string(ConfValue::MAX_DEPTH + 1, '{') + std::string(ConfValue::MAX_DEPTH + 1, '}');
    for (const std::string text : {"os.exit(1)", "{1, 2", "\"open", "{a = }", "1 2", "{[{}] = 1}", "{[1.5] = 1}",
                                   "function() end", "", deep.c_str()}) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_FALSE(ConfValue::parse(text));
    }
    // The limit itself is still allowed: exactly MAX_DEPTH levels parse.
    EXPECT_TRUE(ConfValue::parse(std::string(ConfValue::MAX_DEPTH, '{') + std::string(ConfValue::MAX_DEPTH, '}')));
}

TEST(Conf, DecodesEachValueOnceOnFirstRead) {
    auto store = fishStore();
    Conf conf = Conf::box(store);
    EXPECT_EQ(conf.decodedCount(), 0U);
    const ConfValue* first = conf.get(int64_t{1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first->get("name")->asString(), "gold shark");
    // The store changing under it does not change what was decoded.
    store->set(int64_t{1}, "{id = 999}");
    // The same pointer shows that the kept value was returned and the new text not decoded.
    EXPECT_EQ(conf.get(int64_t{1}), first);
    EXPECT_EQ(*conf.get(int64_t{1})->get("id")->asNumber(), 101);
    EXPECT_EQ(conf.decodedCount(), 1U);
    // Missing keys and undecodable texts give nothing and keep nothing.
    EXPECT_EQ(conf.get(std::string("absent")), nullptr);
    EXPECT_EQ(conf.get(std::string("broken")), nullptr);
    // Still 1, so neither the absent key nor the failed decode was counted.
    EXPECT_EQ(conf.decodedCount(), 1U);
}

TEST(Conf, WalksByPositionAndByKey) {
    Conf conf = Conf::box(fishStore());
    // Entries 1 and 2 count; 4 does not, as the sequence stops at the missing 3.
    EXPECT_EQ(conf.length(), 2);
    std::vector<int64_t> positions;
    conf.forEachIndexed([&](int64_t position, const ConfValue& value) {
        positions.push_back(position);
        EXPECT_TRUE(value.asTable());
    });
    EXPECT_EQ(positions, (std::vector<int64_t>{1, 2}));

    std::vector<ConfKey> keys;
    conf.forEach([&](const ConfKey& key, const ConfValue&) { keys.push_back(key); });
    // Integer keys come first, in rising order, then strings. "broken" is passed over because its
    // text gives no value.
    EXPECT_EQ(keys, (std::vector<ConfKey>{int64_t{1}, int64_t{2}, int64_t{4}, std::string("version")}));

    // No key means the start of the walk; from there each key leads to the one after it.
    auto first = conf.next(std::nullopt);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, ConfKey(int64_t{1}));
    // The step from 4 also passes over "broken" and lands on "version", whose value is 7.
    auto last = conf.next(ConfKey(int64_t{4}));
    ASSERT_TRUE(last);
    EXPECT_EQ(*last->second->asNumber(), 7);
    EXPECT_FALSE(conf.next(ConfKey(std::string("version"))));
}

}  // namespace
}  // namespace ondavel
