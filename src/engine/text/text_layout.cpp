#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace ondavel {
namespace {

// A line exactly as wide as the wrap width still fits, whatever the rounding.
constexpr float kFitSlack = 1e-3F;

struct Item {
    char32_t code;
    uint32_t index;
    float advance;
    size_t source;  // the code point it comes from
};

constexpr size_t kNoLine = static_cast<size_t>(-1);

bool isSpace(char32_t c) {
    return c == U' ';
}

// Ideographs, kana, hangul and their punctuation: a line may break on either side of any of them.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool breaksBetween(char32_t before, char32_t after) {
    if (isSpace(after)) return false;  // spaces hang at the end of the line they follow
    return isSpace(before) || isCjk(before) || isCjk(after);
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

}  // namespace

TextLayout::TextLayout(const Font& font, std::string_view utf8, const TextFormat& format) {
    const float size = format.fontSize;
    const float wrap = format.wrapWidth > 0 ? format.wrapWidth : 0;
    const std::u32string codes = decodeUtf8(utf8);
    const bool sized = std::isfinite(size) && size > 0;
    const bool drawn = sized && !codes.empty();
    if (sized) _lineHeight = font.lineHeight() * size;
    if (drawn) _carets.assign(codes.size() + 1, Caret{0, kNoLine});

    std::vector<Item> items;
    std::vector<float> pens;
    size_t paragraphEnd = 0;
    // Breaks one paragraph into lines greedily: each line takes what fits, up to its last break opportunity.
    auto breakParagraph = [&] {
        size_t start = 0;
        do {
            pens.clear();
            size_t lastBreak = start;
            size_t j = start;
            float x = 0;
            for (; j < items.size(); ++j) {
                const float kern = j > start ? font.kerning(items[j - 1].index, items[j].index) * size : 0;
                if (j > start && breaksBetween(items[j - 1].code, items[j].code)) lastBreak = j;
                const bool overflows = wrap > 0 && x + kern + items[j].advance > wrap + kFitSlack;
                if (overflows && j > start && !isSpace(items[j].code)) break;
                x += kern;
                pens.push_back(x);
                x += items[j].advance;
            }
            const size_t stop = j < items.size() && lastBreak > start ? lastBreak : j;
            size_t end = stop;
            const bool keepEnd = format.endSpacesCount && stop == items.size();
            while (!keepEnd && end > start && isSpace(items[end - 1].code)) --end;
            Line line{_glyphs.size(), end - start};
            for (size_t k = start; k < end; ++k)
                _glyphs.push_back({items[k].code, items[k].index, {pens[k - start], 0}});
            if (end > start) line.width = pens[end - 1 - start] + items[end - 1].advance;
            for (size_t k = start; k < stop; ++k) _carets[items[k].source] = {pens[k - start], _lines.size()};
            // The last line of the paragraph also holds the caret after it: before its line feed, or at the end.
            if (stop == items.size()) _carets[paragraphEnd] = {x, _lines.size()};
            _lines.push_back(line);
            start = stop;
        } while (start < items.size());
    };

    for (size_t start = 0; drawn;) {
        size_t end = codes.find(U'\n', start);
        if (end == std::u32string::npos) end = codes.size();
        items.clear();
        for (size_t i = start; i < end; ++i) {
            char32_t c = codes[i];
            if (c == U'\t') c = U' ';
            if (isControl(c)) continue;
            const uint32_t index = font.glyphIndex(c);
            items.push_back({c, index, font.advance(index) * size, i});
        }
        paragraphEnd = end;
        breakParagraph();
        // A control character takes no room: its caret is the one after it.
        for (size_t i = end; i-- > start;)
            if (_carets[i].line == kNoLine) _carets[i] = _carets[i + 1];
        if (end == codes.size()) break;
        start = end + 1;
    }

    for (const Line& line : _lines) _textSize.width = std::max(_textSize.width, line.width);
    _textSize.height = _lineHeight * static_cast<float>(_lines.size());
    _boxSize = {format.area.width > 0 ? format.area.width : _textSize.width,
                format.area.height > 0 ? format.area.height : _textSize.height};

    float top = _boxSize.height;
    if (format.vAlign == VAlign::center) top = (_boxSize.height + _textSize.height) / 2;
    if (format.vAlign == VAlign::bottom) top = _textSize.height;
    for (size_t i = 0; i < _lines.size(); ++i) {
        Line& line = _lines[i];
        if (format.hAlign == HAlign::center) line.x = (_boxSize.width - line.width) / 2;
        if (format.hAlign == HAlign::right) line.x = _boxSize.width - line.width;
        line.top = top - _lineHeight * static_cast<float>(i);
        line.baseline = line.top - font.ascender() * size;
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            _glyphs[k].origin.x += line.x;
            _glyphs[k].origin.y = line.baseline;
        }
    }
    for (Caret& caret : _carets) caret.x += _lines[caret.line].x;
}

}  // namespace ondavel
