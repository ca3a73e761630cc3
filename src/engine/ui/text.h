#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace ondavel {

// A label as a widget. Its size is the text's, or the fixed text area when one is set (setSize sets that area);
// the text wraps at the area's width and aligns inside it.
class Text : public Widget {
public:
    // `font` is a font name for the engine's fonts; empty means the default font.
    explicit Text(std::string text = {}, float fontSize = 20, std::string font = {});
    ONDAVEL_CLONEABLE(Text)

    void setText(std::string text);
    const std::string& text() const { return _label->text(); }
    void setFontSize(float size);
    float fontSize() const { return _label->fontSize(); }
    void setFont(std::string font);
    const std::string& font() const { return _label->font(); }
    void setTextColor(Color4 color) { _label->setTextColor(color); }
    Color4 textColor() const { return _label->textColor(); }
    void setAlignment(HAlign h, VAlign v = VAlign::top);
    void setEndSpacesCount(bool count);
    void setOutline(std::optional<TextOutline> outline);
    void setShadow(std::optional<TextShadow> shadow) { _label->setShadow(shadow); }
    void setGlow(std::optional<TextGlow> glow);

    // A zero width or height follows the text.
    void setTextAreaSize(Size area);
    void setSize(Size size) override { setTextAreaSize(size); }
    using Node::setSize;

    // The label drawn, for what this widget does not pass through.
    const Label& label() const { return *_label; }

protected:
    Text(const Text& other);
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    void fit();

    std::unique_ptr<Label> _label;
};

}  // namespace ondavel
