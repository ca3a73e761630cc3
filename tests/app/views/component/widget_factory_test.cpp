// The widget builders: their defaults, the common parameters, and the edit box's limits.
#include "app/views/component/widget_factory.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"

namespace ondavel {

TEST(WidgetFactory, LabelDefaultsToTheApplicationFontAndTakesTouches) {
    test::AppFixture app;
    // Only the text is given, so the checks below pin down the default of each other parameter
    // they read.
    auto label = WidgetFactory::label({.text = "金币"});
    EXPECT_EQ(label->text(), "金币");
    EXPECT_EQ(label->font(), "ui/ccyt.ttf");
    EXPECT_EQ(label->fontSize(), 26);
    EXPECT_EQ(label->position(), Vec2(0, 0));
    EXPECT_TRUE(label->touchEnabled());

    // The common parameters sit in the nested widget struct, while text and font size belong to
    // the label itself. Each value here differs from its default, so a parameter that is not
    // passed on shows up.
    auto caption = WidgetFactory::label(
        {.text = "x", .fontSize = 24, .widget = {.touch = false, .name = "txtTitle", .tag = 7, .x = 3, .y = 4}});
    EXPECT_FALSE(caption->touchEnabled());
    EXPECT_EQ(caption->fontSize(), 24);
    EXPECT_EQ(caption->name(), "txtTitle");
    EXPECT_EQ(caption->tag(), 7);
    EXPECT_EQ(caption->position(), Vec2(3, 4));
    EXPECT_TRUE(caption->enabled());  // `enabled` false leaves the widget as it was made
    EXPECT_TRUE(caption->visible());
}

TEST(WidgetFactory, ImageNeedsAPictureName) {
    test::AppFixture app;
    auto image = WidgetFactory::image({.image = "common/item_bg.png", .widget = {.touch = false}});
    EXPECT_FALSE(image->picture().empty());
    EXPECT_FALSE(image->touchEnabled());
    try {
        // With no name given the builder must throw. The next line is reached only when it does
        // not, and turns that into a failure.
        WidgetFactory::image({});
        ADD_FAILURE() << "no picture name";
    } catch (const ProgramError& error) {
        // The whole message is compared, so rewording it in the builder breaks this test.
        EXPECT_STREQ(error.what(), "[WidgetFactory.image] invalid params.image");
    }
}

TEST(WidgetFactory, EditBoxDefaultsAndLimits) {
    test::AppFixture app;
    // Called without arguments, so these are the values a caller gets for everything left out.
    auto box = WidgetFactory::newEditBox();
    EXPECT_EQ(box->size(), Size(100, 40));
    EXPECT_EQ(box->fontSize(), 22);
    EXPECT_EQ(box->textColor(), Color4(255, 255, 255, 255));
    EXPECT_EQ(box->inputMode(), InputMode::singleLine);
    EXPECT_EQ(box->maxLength(), 0U);
    EXPECT_TRUE(box->placeholder().empty());
    EXPECT_FALSE(box->password());

    // The limit holds for the default text as well as for typing: 15 digits are cut to the first
    // 11.
    auto phone = WidgetFactory::newEditBox(
        {.maxLength = 11, .inputMode = InputMode::phone, .password = true, .defaultText = "123456789012345"});
    EXPECT_EQ(phone->text(), "12345678901");
    EXPECT_TRUE(phone->password());
}

}  // namespace ondavel
