// The batch label's indices, letters and placing, and the picture-font text's letters, size and sprite pool.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/views/component/batch_label.h"
#include "app/views/component/bmpfont_text.h"
#include "app/views/component/sprite_pool.h"
#include "app/views/component/widget_factory.h"
#include "engine/core/error.h"
#include "engine/io/file_system.h"
#include "engine/scene/sprite.h"
#include "engine/text/letter_sprite.h"
#include "support/app/app_fixture.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel {
namespace {

TEST(BatchLabel, IndicesAreNeverUsedAgain) {
    test::AppFixture app;
    auto& batch = app.root().add<BatchLabel>(WidgetFactory::DEFAULT_FONT_NAME, 20);
    EXPECT_EQ(batch.addLabel("ab"), 1);
    EXPECT_EQ(batch.addLabel("cd"), 2);
    batch.removeLabel(1);
    // Index 1 is free again by now, yet the next text gets 3. An index kept by a caller can thus
    // never point to another text.
    EXPECT_EQ(batch.addLabel("ef"), 3);
    EXPECT_EQ(batch.label(1), nullptr);
    // Removing or placing an index that isn't there does nothing, whereas adding an empty text
    // throws.
    batch.removeLabel(7);
    batch.setLabelPosition(7, 0, 0);
    EXPECT_THROW(batch.addLabel(""), ProgramError);
    // All the texts share one renderer, whose string is what remains of them joined in order: "cd"
    // and "ef".
    EXPECT_EQ(batch.renderer().text(), "cdef");
}

TEST(BatchLabel, EachTextHasItsOwnLettersAndIsCentredWhereItIsPut) {
    test::AppFixture app;
    auto& batch = app.root().add<BatchLabel>(WidgetFactory::DEFAULT_FONT_NAME, 20);
    const int one = batch.addLabel("W");
    const int score = batch.addLabel("+中45");
    const BatchLabel::Text* single = batch.label(one);
    const BatchLabel::Text* text = batch.label(score);
    ASSERT_TRUE(single && text);
    ASSERT_EQ(single->letters.size(), 1U);
    // The width runs from the first letter's x to the last letter's x, not to its outer edge, so a
    // single letter has 0.
    EXPECT_EQ(single->width, 0);
    // Counts characters, not bytes: the string takes six bytes in UTF-8 but makes four letters.
    ASSERT_EQ(text->letters.size(), 4U);
    EXPECT_EQ(text->letters[0].x, 0);
    EXPECT_GT(text->letters[3].x, text->letters[1].x);
    EXPECT_EQ(text->width, text->letters[3].x);

    // Size of all the texts together. Half its width is added to every x below.
    const Size measured = batch.renderer().size();
    batch.setLabelPosition(one, 10, 30);
    EXPECT_EQ(single->letters[0].sprite->position(), (Vec2{10 + measured.width / 2, 30 + 10}));
    batch.setLabelPosition(score, -50, 0);
    // The text is centred on the given x. With a renderer 100 wide and a text 40 wide, the first
    // letter stands at -50 + 50 - 20 = -20 and the last at 20.
    EXPECT_FLOAT_EQ(text->letters[0].sprite->position().x, -50 + measured.width / 2 - text->width / 2);
    EXPECT_FLOAT_EQ(text->letters[3].sprite->position().x, -50 + measured.width / 2 + text->width / 2);

    // After a removal the letters are new sprites; the offsets stay.
    const float offset = text->letters[2].x;
    // Kept only to compare addresses; the removal below replaces the sprite, so it must not be
    // read through afterwards.
    LetterSprite* before = text->letters[2].sprite;
    batch.removeLabel(one);
    EXPECT_NE(text->letters[2].sprite, before);
    EXPECT_EQ(text->letters[2].x, offset);
    EXPECT_EQ(batch.renderer().letterCount(), 4U);
    test::run(0.1);
}

// Pool that hands out kept sprites before making new ones. `handedOut` counts both kinds, so it
// tells how often a sprite was asked for and not how many exist.
class CountingPool : public SpritePool {
public:
    std::unique_ptr<Sprite> requireSprite() override {
        ++handedOut;
        if (kept.empty()) return std::make_unique<Sprite>();
        auto sprite = std::move(kept.back());
        kept.pop_back();
        return sprite;
    }
    void releaseSprite(std::unique_ptr<Sprite> sprite) override { kept.push_back(std::move(sprite)); }
    int handedOut = 0;
    std::vector<std::unique_ptr<Sprite>> kept;
};

TEST(BmpfontText, LaysOneSpritePerCharacterWithItsGap) {
    test::AppFixture app;
    auto& text = app.root().add<BmpfontText>(BmpfontText::Params{.prefix = "component/num_", .space = 2});
    text.setString(12);
    ASSERT_EQ(text.getSprites().size(), 2U);
    EXPECT_EQ(*text.text(), "12");
    const float one = text.getSprites()[0]->size().width;
    const float two = text.getSprites()[1]->size().width;
    // Each character adds its width and the gap of 2, the last one too, which makes 4 for two
    // characters.
    EXPECT_FLOAT_EQ(text.size().width, one + two + 4);
    EXPECT_FLOAT_EQ(text.getSprites()[1]->position().x, one + 2);
    Sprite* first = text.getSprites()[0];
    text.setString("12");
    // The same text as a string is no change from the number 12, so the sprites stay and pointers
    // to them hold.
    EXPECT_EQ(text.getSprites()[0], first);
    text.setString("777");
    EXPECT_EQ(text.getSprites().size(), 3U);
    EXPECT_FLOAT_EQ(text.size().width, 3 * (text.getSprites()[0]->size().width + 2));
}

TEST(BmpfontText, TakesItsLettersFromThePoolAndGivesThemBack) {
    test::AppFixture app;
    // The text keeps a plain pointer to the pool, so the pool must be there until the text has
    // given its sprites back.
    CountingPool pool;
    auto& text = app.root().add<BmpfontText>(
        BmpfontText::Params{.prefix = "component/num_", .text = std::string("305"), .spritePool = &pool});
    EXPECT_EQ(pool.handedOut, 3);
    text.setString("9");
    // All three sprites go back before one is taken for "9": 3 - 1 leaves 2 kept, and the requests
    // rise from 3 to 4.
    EXPECT_EQ(pool.kept.size(), 2U);
    EXPECT_EQ(pool.handedOut, 4);
    ASSERT_NE(text.getSprites()[0]->frame(), nullptr);
    text.removeFromParent();
    test::run(0.1);
    // Leaving the tree returns the last sprite as well, 2 + 1.
    EXPECT_EQ(pool.kept.size(), 3U);
}

TEST(BmpfontText, ReadsAFontRecordBesideItsPicture) {
    test::AppFixture app;
    const auto dir = test::scratchDir();
    std::filesystem::copy_file(test::resDir() / "icon" / "gold.png", dir / "digits.png");
    {
        // The inner block closes the stream, so the record is fully on disk before it is loaded.
        std::ofstream out(dir / "digits.json");
        // The entry "bad" has one number where a frame needs four. The load must still succeed and
        // keep the good frame.
        out << R"({"fileName": "digits.png", "scale": 2, "frames": {"pf_1.png": [0, 0, 20, 30], "bad": [1]}})";
    }
    app.engine().files().addSearchPath(dir.string());
    EXPECT_TRUE(BmpfontText::loadFontFile("digits.json"));
    auto& text = app.root().add<BmpfontText>(BmpfontText::Params{.prefix = "pf_", .text = std::string("1")});
    // The frame of 20 by 30 is divided by the record's scale of 2, giving 10 by 15. No gap is set
    // here, so none is added to the width.
    EXPECT_EQ(text.size(), (Size{10, 15}));
}

}  // namespace
}  // namespace ondavel
