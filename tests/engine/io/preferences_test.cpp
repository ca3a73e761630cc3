/*
 * Checks two stores with the same interface, Preferences and SecurePreferences, by writing values,
 * flushing them and opening the file again with a second object. The typed tests run once per
 * store and cover what they share: typed values, fallbacks, damaged files and failed flushes. The
 * rest covers what differs: the JSON file of Preferences can be written by hand here, while that
 * of SecurePreferences is sealed with a key kept beside it.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "engine/io/secure_preferences.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Both variants keep the same values the same way; only the file differs.
template <class Store>
class PreferencesTest : public ::testing::Test {
protected:
    fs::path file = test::scratchDir() / "settings.json";
};

using Stores = ::testing::Types<Preferences, SecurePreferences>;
TYPED_TEST_SUITE(PreferencesTest, Stores);

TYPED_TEST(PreferencesTest, KeepsEachTypeAcrossAFlush) {
    {
        TypeParam prefs(this->file);
        prefs.setString("account", "渔夫 \"one\"");
        // The smallest int, written as a difference because 2147483648 alone does not fit an int.
        prefs.setInt("gold", -2147483647 - 1);
        prefs.setBool("music", false);
        prefs.setDouble("volume", 1.0);
        prefs.setDouble("ratio", 0.1);
        prefs.setString("gone", "x");
        prefs.remove("gone");
        ASSERT_TRUE(prefs.flush());
    }
    TypeParam prefs(this->file);
    EXPECT_EQ(prefs.getString("account"), "渔夫 \"one\"");
    EXPECT_EQ(prefs.getInt("gold"), std::numeric_limits<int>::min());
    // The fallback is the opposite of the stored value, so a lost entry would show.
    EXPECT_FALSE(prefs.getBool("music", true));
    EXPECT_EQ(prefs.getDouble("volume", 0.5), 1.0);
    EXPECT_EQ(prefs.getDouble("ratio"), 0.1);
    EXPECT_FALSE(prefs.contains("gone"));
    EXPECT_EQ(prefs.getString("absent", "default"), "default");
}

TYPED_TEST(PreferencesTest, AnotherTypeThanAskedGivesTheFallback) {
    TypeParam prefs(this->file);
    prefs.setString("name", "7");
    prefs.setInt("count", 3);
    prefs.setDouble("half", 0.5);
    prefs.setBool("on", true);
    EXPECT_EQ(prefs.getInt("name", -1), -1);
    EXPECT_EQ(prefs.getString("count", "none"), "none");
    EXPECT_FALSE(prefs.getBool("count"));
    // A number with a fraction is not rounded to an int, and a bool is not taken for 1.
    EXPECT_EQ(prefs.getInt("half", -1), -1);
    EXPECT_EQ(prefs.getInt("on", -1), -1);
    EXPECT_EQ(prefs.getDouble("count"), 3.0);
}

TYPED_TEST(PreferencesTest, AMissingFileGivesTheDefaultsQuietlyADamagedOneWithAWarning) {
    {
        test::CapturedLog log;
        TypeParam prefs(this->file);
        EXPECT_FALSE(prefs.contains("gold"));
        EXPECT_TRUE(log.warnings().empty());
    }
    // An empty file counts as damaged, unlike a missing one. In the cut-off and the trailing-text
    // cases gold is legible, yet nothing of it is kept.
    for (const char* damage : {"", "{\"gold\": 5", "[1, 2]", "\xff\xfe", "{\"gold\": 5} trailing"}) {
        put(this->file, damage);
        test::CapturedLog log;
        TypeParam prefs(this->file);
        EXPECT_FALSE(prefs.contains("gold")) << damage;
        EXPECT_EQ(log.warnings().size(), 1U) << damage;
        // The damaged file is replaced by the next flush.
        prefs.setInt("gold", 6);
        ASSERT_TRUE(prefs.flush());
        EXPECT_EQ(TypeParam(this->file).getInt("gold"), 6);
    }
}

TYPED_TEST(PreferencesTest, WhatJsonCannotHoldNeverBreaksTheFile) {
    {
        TypeParam prefs(this->file);
        prefs.setDouble("volume", 0.25);
        test::CapturedLog log;
        // Neither value has a JSON form, so each call is refused with a warning and 0.25 stays.
        prefs.setDouble("volume", std::nan(""));
        prefs.setDouble("volume", std::numeric_limits<double>::infinity());
        EXPECT_EQ(log.warnings().size(), 2U);
        // Half of a two-byte character, as a cut-off name leaves it.
        prefs.setString("name", "\xe6\xb8");
        ASSERT_TRUE(prefs.flush());
    }
    test::CapturedLog log;
    TypeParam prefs(this->file);
    EXPECT_TRUE(log.warnings().empty());
    EXPECT_EQ(prefs.getDouble("volume"), 0.25);
    // The incomplete character was replaced by U+FFFD, whose UTF-8 form is these three bytes, so
    // the file stayed valid JSON.
    EXPECT_EQ(prefs.getString("name"), "\xef\xbf\xbd");
}

TYPED_TEST(PreferencesTest, AFailedFlushKeepsTheChangesForTheNextTry) {
    // The folder is missing while the store is built and is created only further down.
    fs::path file = test::scratchDir() / "later" / "settings.json";
    test::CapturedLog log;
    TypeParam prefs(file);
    prefs.setInt("gold", 9);
    if constexpr (std::is_same_v<TypeParam, SecurePreferences>) {
        // Without its folder the key could not be kept either, so nothing could ever be read back.
        fs::create_directories(file.parent_path());
        EXPECT_FALSE(prefs.flush());
        EXPECT_FALSE(fs::exists(file));
        return;
    }
    EXPECT_FALSE(prefs.flush());
    fs::create_directories(file.parent_path());
    // The failed flush kept gold marked as unsaved; otherwise this one would write nothing.
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(TypeParam(file).getInt("gold"), 9);
}

TEST(Preferences, AFlushWithoutChangesWritesNothing) {
    fs::path file = test::scratchDir() / "settings.json";
    Preferences prefs(file);
    prefs.setInt("gold", 1);
    ASSERT_TRUE(prefs.flush());
    // The file now differs from memory. Setting gold to the 1 it already has is no change, so
    // flush() must not write.
    put(file, "{\"gold\": 2}");
    prefs.setInt("gold", 1);
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(contents(file), "{\"gold\": 2}");
}

TEST(Preferences, SkipsWhatIsNotAPlainValue) {
    fs::path file = test::scratchDir() / "settings.json";
    // 4294967296 is 2 to the 32nd and beyond int, so getInt() gives the fallback while getDouble()
    // reads it. The list, the null and the nested object are left out, with one warning for all
    // three.
    put(file, R"({"gold": 5, "big": 4294967296, "list": [1], "none": null, "deep": {"a": 1}})");
    test::CapturedLog log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("gold"), 5);
    EXPECT_EQ(prefs.getInt("big", -1), -1);
    EXPECT_EQ(prefs.getDouble("big"), 4294967296.0);
    EXPECT_FALSE(prefs.contains("list") || prefs.contains("none") || prefs.contains("deep"));
    EXPECT_EQ(log.warnings().size(), 1U);
}

class SecurePreferencesTest : public ::testing::Test {
protected:
    fs::path dir = test::scratchDir();
    fs::path file = dir / "account.dat";
    fs::path key = dir / "account.dat.key";

    // Opens the store, sets one value and flushes it. An existing good key is reused, so repeated
    // calls replace the file under the same key.
    void save(const char* token = "t0k3n-secret") {
        SecurePreferences prefs(file);
        prefs.setString("token", token);
        ASSERT_TRUE(prefs.flush());
    }
};

TEST_F(SecurePreferencesTest, SealsTheFileUnderAnOwnerOnlyKey) {
    save();
    EXPECT_EQ(fs::file_size(key), 32U);
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Neither the value nor the name of the entry may be legible.
    EXPECT_EQ(contents(file).find("t0k3n"), std::string::npos);
    EXPECT_EQ(contents(file).find("token"), std::string::npos);

    // The key stays for the next write.
    std::string firstKey = contents(key);
    save("another");
    EXPECT_EQ(contents(key), firstKey);
    EXPECT_EQ(SecurePreferences(file).getString("token"), "another");
}

TEST_F(SecurePreferencesTest, ATamperedFileGivesTheDefaults) {
    save();
    std::string sealed = contents(file);
    // The first, middle and last byte are each changed on a fresh copy, so damage at either end or
    // inside is noticed.
    for (std::size_t at : {std::size_t{0}, sealed.size() / 2, sealed.size() - 1}) {
        std::string tampered = sealed;
        tampered[at] ^= 1;
        put(file, tampered);
        test::CapturedLog log;
        EXPECT_FALSE(SecurePreferences(file).contains("token")) << at;
        EXPECT_EQ(log.warnings().size(), 1U);
    }
    put(file, sealed.substr(0, 20));
    test::CapturedLog log;
    EXPECT_FALSE(SecurePreferences(file).contains("token"));
}

TEST_F(SecurePreferencesTest, AnotherKeyOpensNothing) {
    save();
    for (const char* damage : {"", "short", "a key file longer than thirty-two bytes"}) {
        put(key, damage);
        test::CapturedLog log;
        EXPECT_FALSE(SecurePreferences(file).contains("token"));
        EXPECT_EQ(fs::file_size(key), 32U);
        // The bad key was replaced by a new one, under which the file must be written again before
        // the next round.
        save();
    }
    fs::remove(key);
    test::CapturedLog log;
    EXPECT_FALSE(SecurePreferences(file).contains("token"));
    EXPECT_TRUE(fs::exists(key));
}

}  // namespace
}  // namespace ondavel
