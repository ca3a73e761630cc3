#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/types.h"
#include "engine/ui/edit_box.h"

namespace ondavel {

class ImageView;
class Text;
class Widget;

// What every builder applies to the widget it makes. A flag set to false leaves the widget as the toolkit made it.
struct WidgetParams {
    bool enabled = false;
    bool visible = false;
    // Off leaves the widget's own default: text and images take no touches.
    bool touch = true;
    std::optional<int> z;
    std::string name;
    std::optional<int> tag;
    std::optional<Color3> color;
    std::optional<Size> size;
    float x = 0;
    float y = 0;
};

struct LabelParams {
    std::string text;
    // Empty: the application font.
    std::string font;
    std::optional<float> fontSize;
    WidgetParams widget;
};

struct ImageParams {
    // A frame of a loaded atlas or an image file on the search paths.
    std::string image;
    WidgetParams widget;
};

struct EditBoxParams {
    Size size{100, 40};
    // A frame or image file stretched behind the text; empty: none.
    std::string background;
    std::string fontName;  // empty: the application font
    float fontSize = 22;
    Color4 fontColor{255, 255, 255, 255};
    size_t maxLength = 0;  // 0: no limit
    InputMode inputMode = InputMode::singleLine;
    bool password = false;
    std::string placeHolder;
    std::string defaultText;
    // Hears the box's edit events for as long as the box lives.
    std::function<void(EditBoxEvent)> handler;
};

// Builders of ready widgets with the client's defaults: the application font, its sizes, white text, one-line input.
// The caller places the widget and adds it to its screen.
class WidgetFactory {
public:
    static constexpr const char* DEFAULT_TTF_FONT = "ui/ccyt.ttf";
    static constexpr float DEFAULT_TTF_FONT_SIZE = 26;
    // What edit boxes are made with.
    static constexpr const char* DEFAULT_FONT_NAME = "ui/ccyt.ttf";
    static constexpr float DEFAULT_FONT_SIZE = 22;
    // The title colour of buttons made in code.
    static constexpr Color3 DEFAULT_BUTTON_COLOR{251, 255, 255};

    // A caption; it takes touches unless `touch` is false.
    static std::unique_ptr<Text> label(const LabelParams& params);
    // A picture; an empty `image` is a programming error.
    static std::unique_ptr<ImageView> image(const ImageParams& params);
    static std::unique_ptr<EditBox> newEditBox(const EditBoxParams& params = {});

private:
    static void apply(Widget& widget, const WidgetParams& params);
};

}  // namespace ondavel
