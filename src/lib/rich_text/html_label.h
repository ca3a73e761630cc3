#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/panel.h"
#include "lib/rich_text/label_run.h"

namespace ondavel {

class Text;

struct HTMLLabelParams {
    // 0 keeps everything on one row; a width lays the text out in rows that `br` and wide images start.
    float textWidth = 0;
    float fontSize = 26;
    Color3 color = colors::white;
    uint8_t opacity = 255;
    // Added to the height of every row in row mode.
    float space = 0;
    std::optional<std::string> text;
};

// Shows one string of rich-text markup (see LabelParser) as text, images and small frame animations:
//
//   <font size=22 color=#fffc00 outline=#000000,1>5000</font><br/><img path='icon/gold.png' restype=0 scale=0.5/>
//
// `font` takes size, color (#rrggbb), opacity (0 to 255), outline (colour,width), glow (colour), shadow
// (colour,dx,dy,blur) and event; `img` path (restype 1, the default: an atlas frame; 0: an image file on the search
// paths, which must stay inside them), scale, opacity, rotate, offset (x,y) and event; `dynimg` path (frames
// "path_001.png" and on, up to 100), delay, scale and opacity; `br` starts a row in row mode. Text is never broken
// by width: texts place their own line breaks with `br`. A bad value falls back to the label's default; whatever
// cannot be shown is skipped with one log line. Text from outside (another player's name) goes in through `escape`.
class HTMLLabel : public Panel {
public:
    struct Element {
        Ref<Node> node;
        int z = 0;
        // The room it takes in its row.
        Size size;
        // Where it is drawn from its place in the row, without moving what follows.
        Vec2 offset{0, 0};
    };
    using Row = std::vector<Element>;
    using ActionHandler = std::function<void(const MarkupValue& event)>;

    explicit HTMLLabel(HTMLLabelParams params = {});

    // Rebuilds unless `notUpdate`, which keeps the text for the next rebuild and leaves the old layout showing.
    void setString(std::string text, bool notUpdate = false);
    // The text exactly as given.
    const std::string& getString() const { return _text; }
    // Takes the absolute value; 0 is one-line mode.
    void setTextWidth(float width, bool notUpdate = false);
    float textWidth() const { return _textWidth; }
    void setFontSize(float size);
    // The width of the widest row of the current layout.
    float getContentWidth() const { return _contentWidth; }
    // The rows of the current layout, left to right.
    const std::vector<Row>& getElements() const { return _rows; }
    // A tap on a run with an `event` attribute passes its value to `handler`, while `owner` lives.
    void addInnerActionHandler(const Lifetime& owner, ActionHandler handler);

    // "#rrggbb" or "#rrggbbaa" (the first character is skipped whatever it is) to a colour, alpha 255 unless given;
    // none when the text is not that.
    static std::optional<Color4> toRGB(std::string_view text);
    // Markup that shows `literal` as it stands, tags and all.
    static std::string escape(std::string_view literal);

private:
    void rebuild();
    void addText(const LabelRun& run);
    void addImage(const LabelRun& run);
    void addAnimation(const LabelRun& run);
    void makeTouchable(Widget& widget, const LabelRun& run);
    void place(std::unique_ptr<Node> node, Size size, Vec2 offset, int z);
    void newRow();
    void layoutRows();
    void layoutLine();
    bool rowMode() const { return _textWidth > 0; }

    std::string _text;
    float _textWidth = 0;
    float _fontSize;
    Color3 _color;
    uint8_t _opacity;
    float _space;
    float _contentWidth = 0;
    std::vector<Row> _rows;
    float _roomLeft = 0;
    ActionHandler _handler;
    LifeToken _handlerOwner;
};

}  // namespace ondavel
