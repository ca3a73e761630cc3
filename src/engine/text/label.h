#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/text_format.h"

namespace ondavel {

class Font;
class TextLayout;

struct TextOutline {
    Color4 color;
    float width = 1;  // design units
};
struct TextShadow {
    Color4 color{0, 0, 0, 255};
    Vec2 offset{2, -2};  // design units, y up
    float blur = 0;
};
struct TextGlow {
    Color4 color;
    float radius = 3;
};

// Text in a TrueType font, rasterised at the screen's real resolution through a shared glyph atlas. Lines break at
// line feeds and, with a width set, between words (or between any two CJK characters). Invalid UTF-8 shows as
// replacement characters. The node's size is the text's size, or the fixed area when one is set. Measuring needs
// the engine's fonts but no GL context. A font that cannot be opened is logged once and the label shows nothing.
class Label : public Node {
public:
    // `font` is a font name for the engine's FontLibrary ("file" or "file#face"); empty means the default font.
    explicit Label(std::string text = {}, float fontSize = 20, std::string font = {});
    ONDAVEL_CLONEABLE(Label)

    void setText(std::string text);
    const std::string& text() const { return _text; }
    void setFontSize(float size);
    float fontSize() const { return _fontSize; }
    void setFont(std::string font);
    const std::string& font() const { return _font; }
    void setTextColor(Color4 color) { _textColor = color; }
    Color4 textColor() const { return _textColor; }

    void setOutline(std::optional<TextOutline> outline);
    void setShadow(std::optional<TextShadow> shadow) { _shadow = shadow; }
    void setGlow(std::optional<TextGlow> glow);
    const std::optional<TextOutline>& outline() const { return _outline; }
    const std::optional<TextShadow>& shadow() const { return _shadow; }
    const std::optional<TextGlow>& glow() const { return _glow; }

    void setAlignment(HAlign h, VAlign v = VAlign::top);
    HAlign hAlign() const { return _hAlign; }
    VAlign vAlign() const { return _vAlign; }
    // A fixed text area: lines wrap at its width and the text aligns inside it. A zero width or height is free.
    void setDimensions(Size area);
    Size dimensions() const { return _dimensions; }
    // A label's size is its text area: the same as setDimensions.
    void setSize(Size size) override { setDimensions(size); }
    using Node::setSize;
    // Wraps lines at this width without fixing the node's size; 0 means no wrapping.
    void setMaxLineWidth(float width);
    // Whether spaces that end the text count in its width (see TextFormat::endSpacesCount).
    void setEndSpacesCount(bool count);
    float lineHeight() const;

    // The size the text takes, in design units, without the fixed area.
    Size textSize() const;
    int lineCount() const;
    // Where each glyph and caret stands, in the label's own space; null while it shows nothing.
    const TextLayout* layout() const { return _layout.get(); }

    // The application's default font, used where a label names none; at first the system's Noto Sans CJK SC Bold.
    static void setDefaultFont(std::string font);
    static const std::string& defaultFont();

protected:
    Label(const Label&);
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    const Font* resolveFont() const;
    void relayout();

    std::string _text;
    float _fontSize;
    std::string _font;
    Color4 _textColor{255, 255, 255, 255};
    std::optional<TextOutline> _outline;
    std::optional<TextShadow> _shadow;
    std::optional<TextGlow> _glow;
    HAlign _hAlign = HAlign::left;
    VAlign _vAlign = VAlign::top;
    bool _endSpacesCount = false;
    Size _dimensions;
    float _maxLineWidth = 0;
    std::shared_ptr<const TextLayout> _layout;  // immutable, shared with clones
    std::string _layoutFont;                    // the font name it was laid out in
};

}  // namespace ondavel
