/*
 * Turns a markup string into child nodes and sets them out in rows or on one line. `rebuild` drops
 * the old children, has `LabelParser` cut the text into runs, and lets the add methods make a node
 * for each run it can show. They record node and size in `_rows`, while `_roomLeft` tracks the
 * width left for images in the last row. Positions are set only after the last run, because a
 * row's height depends on its tallest element. Taps go to the one stored handler.
 */
#include "lib/rich_text/html_label.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/text/utf8.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/label_parser.h"
#include "lib/rich_text/sprite_frame_animation.h"

namespace ondavel {
namespace {

// In row mode a text run shows this many characters at most.
constexpr size_t kMaxRowCharacters = 1000;
constexpr int kMaxAnimationFrames = 100;
// Seconds or not, the value goes to the animation as it is, when `delay` is missing, not finite or
// negative.
constexpr double kDefaultFrameDelay = 0.2;
// Animations draw above text and images.
constexpr int kAnimationZ = 10;

// Markup such as 1e999 reads as infinity, which must not reach sizes, scales or the rounding in
// `opacityOf`.
std::optional<double> finite(std::optional<double> value) {
    if (value && std::isfinite(*value)) return value;
    return std::nullopt;
}

// The whole text must be a number: "12px" gives none, and so does "+1", since from_chars takes no
// leading plus. It does accept "inf" and "nan", hence the last test.
std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Gives at least one part, even for an empty text, so callers may use `front()` unchecked; "a,,b"
// gives three parts, the middle one empty. The parts are views into `text`, which must outlive
// them.
std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t begin = 0;;) {
        const size_t comma = text.find(',', begin);
        parts.push_back(text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
        if (comma == std::string_view::npos) return parts;
        begin = comma + 1;
    }
}

// The part at `index` as a number; 0 when it is missing or not a number.
double numberPart(const std::vector<std::string_view>& parts, size_t index) {
    return index < parts.size() ? readNumber(parts[index]).value_or(0) : 0;
}

uint8_t opacityOf(const LabelRun& run, uint8_t fallback) {
    const auto value = finite(run.number("opacity"));
    // Clamped before the cast, as a value outside 0 to 255 does not fit the type: 300 becomes 255,
    // and 127.5 rounds to 128.
    return value ? static_cast<uint8_t>(std::lround(std::clamp(*value, 0.0, 255.0))) : fallback;
}

// The entities that `escape` writes, back to their characters.
std::string decodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // One pass, and what is written is not read again: "&amp;lt;" comes out as "&lt;" and goes
        // no further. Other entities stay as they are.
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("&lt;")) {
            out += '<';
            i += 4;
        } else if (rest.starts_with("&gt;")) {
            out += '>';
            i += 4;
        } else if (rest.starts_with("&amp;")) {
            out += '&';
            i += 5;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Counts code points, not bytes, so the cut cannot fall inside a multi-byte character.
std::string firstCharacters(const std::string& text, size_t count) {
    std::u32string codes = decodeUtf8(text);
    if (codes.size() <= count) return text;
    codes.resize(count);
    return encodeUtf8(codes);
}

// Markup names files relative to the search paths, and never outside them.
bool staysInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    size_t begin = 0;
    while (begin <= path.size()) {
        // The last part has no slash after it; taking the text's size instead of npos lets `begin`
        // pass the end and stop the loop, where npos + 1 would wrap to 0. Only whole parts are
        // compared: "a/../b" is refused, "a..b/c" is not.
        const size_t slash = std::min(path.find('/', begin), path.size());
        if (path.substr(begin, slash - begin) == "..") return false;
        begin = slash + 1;
    }
    return true;
}

std::shared_ptr<SpriteFrame> imageFile(const std::string& path) {
    if (!staysInside(path)) {
        logWarning("[HTMLLabel] <img> - refused the path {:?}: it must stay inside the search paths", path);
        return nullptr;
    }
    if (!engine().files().exists(path)) return nullptr;
    auto texture = engine().textures().get(path);
    return texture ? SpriteFrame::whole(std::move(texture)) : nullptr;
}

}  // namespace

HTMLLabel::HTMLLabel(HTMLLabelParams params)
    : _textWidth(std::abs(params.textWidth)),
      _fontSize(params.fontSize),
      _color(params.color),
      _opacity(params.opacity),
      _space(params.space) {
    // Set before any text is built; without `params.text` nothing is built, and `_rows` stays
    // empty until the first rebuild.
    setAnchor({0.5F, 0.5F});
    if (params.text) setString(std::move(*params.text));
}

void HTMLLabel::setString(std::string text, bool notUpdate) {
    _text = std::move(text);
    if (!notUpdate) rebuild();
}

void HTMLLabel::setTextWidth(float width, bool notUpdate) {
    _textWidth = std::abs(width);
    if (!notUpdate) rebuild();
}

void HTMLLabel::setFontSize(float size) {
    // The same size skips the rebuild, so a text stored with `notUpdate` goes on waiting.
    if (size == _fontSize) return;
    _fontSize = size;
    rebuild();
}

// There is one handler: a second call replaces the first. It is looked up at the tap, so it may be
// set before or after the text.
void HTMLLabel::addInnerActionHandler(const Lifetime& owner, ActionHandler handler) {
    _handlerOwner = owner.token();
    _handler = std::move(handler);
}

std::optional<Color4> HTMLLabel::toRGB(std::string_view text) {
    // `substr(1)` throws on an empty view, so this test must come first.
    if (text.empty()) return std::nullopt;
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255 and is overwritten only by a fourth pair: "#fffc00" gives 255, 252, 0
    // and 255.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const char* begin = hex.data() + 2 * i;
        const auto [end, error] = std::from_chars(begin, begin + 2, channels[i], 16);
        if (error != std::errc() || end != begin + 2) return std::nullopt;
    }
    return Color4(channels[0], channels[1], channels[2], channels[3]);
}

// The ampersand is escaped too, or a literal "&lt;" would be decoded to a bracket when shown.
// Going character by character keeps the ampersands written here from being escaped again.
std::string HTMLLabel::escape(std::string_view literal) {
    std::string out;
    out.reserve(literal.size());
    for (char c : literal) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

void HTMLLabel::rebuild() {
    removeAllChildren();
    _rows.clear();
    // The wrapper makes text outside every tag a font run of its own; the caller's text is kept as given.
    const std::vector<LabelRun> runs = LabelParser::parse("<font>" + _text + "</font>");
    // The add methods append to `_rows.back()` and `layoutLine` reads `_rows.front()`, so one row
    // must exist before the first run. An empty text leaves just this row.
    newRow();
    for (const LabelRun& run : runs) {
        const std::string name = run.labelname.value_or("");
        if (name == "font") {
            addText(run);
        } else if (name == "img") {
            addImage(run);
        } else if (name == "br") {
            if (rowMode()) newRow();
        } else if (name == "dynimg") {
            addAnimation(run);
        } else {
            logWarning("[HTMLLabel] <{}> parse failed!", name);
        }
    }
    if (rowMode())
        layoutRows();
    else
        layoutLine();
}

void HTMLLabel::newRow() {
    _rows.emplace_back();
    _roomLeft = _textWidth;
}

void HTMLLabel::addText(const LabelRun& run) {
    if (!run.content || run.content->empty()) return;
    const auto size = finite(run.number("size"));
    std::string shown = decodeEntities(*run.content);
    // Cut after decoding, so the limit counts characters as shown and no entity is split.
    if (rowMode()) shown = firstCharacters(shown, kMaxRowCharacters);
    auto text = make<Text>(std::move(shown), size && *size > 0 ? static_cast<float>(*size) : _fontSize);
    // The next run starts where this one's spaces end.
    text->setEndSpacesCount(true);

    if (const auto glow = run.text("glow")) {
        if (const auto color = toRGB(*glow)) text->setGlow(TextGlow{*color});
    }
    if (const auto outline = run.text("outline")) {
        const auto parts = splitCommas(*outline);
        const auto color = toRGB(parts.front());
        const auto width = parts.size() > 1 ? readNumber(parts[1]) : std::nullopt;
        // An outline needs both a readable colour and a width above 0; otherwise the text goes
        // without one.
        if (color && width && *width > 0) text->setOutline(TextOutline{*color, static_cast<float>(*width)});
    }
    if (const auto shadow = run.text("shadow")) {
        const auto parts = splitCommas(*shadow);
        // Only the colour is required here. "#000000,2,-2" gives the offset 2, -2 and blur 0; a
        // negative blur is raised to 0.
        if (const auto color = toRGB(parts.front())) {
            text->setShadow(
                TextShadow{*color,
                           {static_cast<float>(numberPart(parts, 1)), static_cast<float>(numberPart(parts, 2))},
                           static_cast<float>(std::max(0.0, numberPart(parts, 3)))});
        }
    }
    makeTouchable(*text, run);
    const auto color = run.text("color");
    const auto rgb = color ? toRGB(*color) : std::nullopt;
    // An alpha given in `color` is dropped; the text's transparency comes from `opacity` on the
    // next line.
    text->setTextColor(Color4(rgb ? Color3{rgb->r, rgb->g, rgb->b} : _color));
    text->setOpacity(opacityOf(run, _opacity));

    // Text never breaks a row, and takes none of the room that images are measured against.
    const Size box = text->size();
    _rows.back().push_back({Ref<Node>(*text), 0, box, {0, 0}});
    addChild(std::move(text), 0);
}

void HTMLLabel::addImage(const LabelRun& run) {
    const auto path = run.text("path");
    if (!path || path->empty()) return;
    // A missing `restype` does not equal 0.0, so it selects the atlas.
    const bool file = run.number("restype") == 0.0;
    std::shared_ptr<SpriteFrame> frame = file ? imageFile(*path) : engine().frames().find(*path);
    if (!frame) {
        // `imageFile` has already logged a refused path; this keeps it to one warning.
        if (!file || staysInside(*path)) logWarning("[HTMLLabel] <img> - create sprite failed");
        return;
    }
    auto image = make<ImageView>();
    image->setImage(std::move(frame));
    image->setAnchor({0, 0});
    Size size = image->size();
    if (const auto scale = finite(run.number("scale"))) {
        image->setScale(static_cast<float>(*scale));
        // The row reserves the scaled size: a 40 x 40 image at scale 0.5 takes 20 x 20. Rotation,
        // set below, does not change the room.
        size = {size.width * image->scaleX(), size.height * image->scaleY()};
    }
    // Images and animations fall back to fully opaque, not to the label's `_opacity` as text does.
    image->setOpacity(opacityOf(run, 255));
    if (const auto rotate = finite(run.number("rotate"))) image->setRotation(static_cast<float>(*rotate));
    Vec2 offset{0, 0};
    if (const auto text = run.text("offset")) {
        const auto parts = splitCommas(*text);
        offset = {static_cast<float>(std::round(numberPart(parts, 0))),
                  static_cast<float>(std::round(numberPart(parts, 1)))};
    }
    makeTouchable(*image, run);
    place(std::move(image), size, offset, 0);
}

void HTMLLabel::addAnimation(const LabelRun& run) {
    const auto path = run.text("path");
    if (!path || path->empty()) return;
    // The names are made by joining, never by using the path as a pattern.
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    // Stops at the first missing number: with 001, 002 and 004 in the cache, two frames play.
    for (int number = 1; number <= kMaxAnimationFrames; ++number) {
        auto frame = engine().frames().find(fmt::format("{}_{:03d}.png", *path, number));
        if (!frame) break;
        frames.push_back(std::move(frame));
    }
    if (frames.empty()) {
        logWarning("[HTMLLabel] <dynimg> - create sprite frame animaton failed");
        return;
    }
    const auto delay = finite(run.number("delay"));
    auto animation = make<SpriteFrameAnimation>(std::move(frames), delay && *delay >= 0 ? *delay : kDefaultFrameDelay);
    Size size = animation->size();
    if (const auto scale = finite(run.number("scale"))) {
        animation->setScale(static_cast<float>(*scale));
        size = {size.width * animation->scaleX(), size.height * animation->scaleY()};
    }
    animation->setOpacity(opacityOf(run, 255));
    // `makeTouchable` is not called for animations, so an `event` on one has no effect.
    place(std::move(animation), size, {0, 0}, kAnimationZ);
}

void HTMLLabel::makeTouchable(Widget& widget, const LabelRun& run) {
    const MarkupValue* event = run.find("event");
    if (!event) return;
    widget.setTouchEnabled(true);
    // The value is copied into the closure, because the runs are local to `rebuild` and gone by
    // the time of a tap.
    widget.onClick([this, event = *event] {
        if (!_handler || !_handlerOwner.alive()) return;
        // The handler may replace itself, or close the window this label is in.
        const ActionHandler handler = _handler;
        handler(event);
    });
}

void HTMLLabel::place(std::unique_ptr<Node> node, Size size, Vec2 offset, int z) {
    if (rowMode()) {
        _roomLeft -= size.width;
        // With a width of 100, a first image of 60 leaves 40; a second of 60 gives -20 and moves
        // to a new row. An exact fit stays. An image wider than the row is placed anyway and
        // leaves the room negative, so the next image starts another row.
        if (_roomLeft < 0) {
            newRow();
            _roomLeft -= size.width;
        }
    }
    // The `Ref` is taken before the move below empties `node`.
    _rows.back().push_back({Ref<Node>(*node), z, size, offset});
    addChild(std::move(node), z);
}

// Heights are summed first because rows are placed from the top down with y counted from the
// bottom. With heights 20 and 30 and a space of 4 the total is 58, and the row bottoms are 34 and
// 0. The space lies above each row's elements, and an empty row is `_space` high.
void HTMLLabel::layoutRows() {
    std::vector<float> heights;
    float height = 0;
    for (const Row& row : _rows) {
        float tallest = 0;
        for (const Element& element : row) tallest = std::max(tallest, element.size.height);
        heights.push_back(tallest);
        height += tallest + _space;
    }
    _contentWidth = 0;
    float top = height;
    for (size_t i = 0; i < _rows.size(); ++i) {
        const float bottom = top - (heights[i] + _space);
        float x = 0;
        for (const Element& element : _rows[i]) {
            // A node that is gone is skipped but keeps its room, so the others do not shift.
            if (Node* node = element.node.get()) {
                node->setAnchor({0, 0});
                node->setPosition(x + element.offset.x, bottom + element.offset.y);
            }
            x += element.size.width;
        }
        // This may exceed `_textWidth`, as text is not broken to fit; the label's own size below
        // still uses `_textWidth`.
        _contentWidth = std::max(_contentWidth, x);
        top = bottom;
    }
    Node::setSize({_textWidth, height});
}

void HTMLLabel::layoutLine() {
    float x = 0;
    float height = 0;
    // Without a width neither `br` nor `place` starts a row, so the first row holds everything.
    // `_space` is not added here, and the label becomes as wide as its content.
    for (const Element& element : _rows.front()) {
        if (Node* node = element.node.get()) {
            node->setAnchor({0, 0});
            node->setPosition(x + element.offset.x, element.offset.y);
        }
        x += element.size.width;
        height = std::max(height, element.size.height);
    }
    _contentWidth = x;
    Node::setSize({x, height});
}

}  // namespace ondavel
