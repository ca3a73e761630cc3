#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/text/text_format.h"

namespace ondavel {

class Font;

// A text broken into lines and placed in its box, in design units with the origin at the box's lower-left corner
// (y up). Built from the font's metrics alone. Lines break at line feeds and, with a wrap width, after spaces and
// on either side of a CJK character; a word breaks inside only when it alone is wider than the line. Spaces at a
// break hang past the line's end and do not count in its width.
class TextLayout {
public:
    struct Glyph {
        char32_t code;
        uint32_t index;  // in the font
        Vec2 origin;     // the pen on the baseline
    };
    struct Line {
        size_t first = 0;  // into glyphs()
        size_t count = 0;
        float x = 0;  // where the line starts, after alignment
        float baseline = 0;
        float width = 0;
        float top = 0;  // the line's upper edge; its lower edge is a line height below
    };
    // Where a caret stands before a character: its x and the line it is on.
    struct Caret {
        float x = 0;
        size_t line = 0;
    };

    TextLayout() = default;
    TextLayout(const Font& font, std::string_view utf8, const TextFormat& format);

    const std::vector<Glyph>& glyphs() const { return _glyphs; }
    const std::vector<Line>& lines() const { return _lines; }
    // One caret before each code point of the text and one after the last; empty when there are no lines. A caret
    // at a wrapped break stands at the start of the next line; one after spaces counts them, even where they hang.
    const std::vector<Caret>& carets() const { return _carets; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    float lineHeight() const { return _lineHeight; }
    // The widest line by the number of lines.
    Size textSize() const { return _textSize; }
    // The box: the area, with the text's size where the area gives none.
    Size boxSize() const { return _boxSize; }

private:
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    std::vector<Caret> _carets;
    float _lineHeight = 0;
    Size _textSize;
    Size _boxSize;
};

}  // namespace ondavel
