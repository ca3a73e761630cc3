/*
 * Builds a node from its layout properties. makeLayoutNode finds the maker for the class name in a
 * table, lets it create the node and read the properties special to that class, then sets those
 * common to all nodes and places the result against the parent's size. Properties are mostly set
 * only when given, so a missing one leaves the node's own default. Where a position or length
 * depends on the parent, a layout rule is worked out, applied once and left on the node.
 */
#include "engine/ui/layout_classes.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/layout_rule.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/text/utf8.h"
#include "engine/ui/bitmap_text.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_props.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

Color4 opaque(Color3 c) {
    return {c.r, c.g, c.b, 255};
}

// The untrimmed size of a frame or file, for turning insets into a centre rectangle; zero when there is none.
Size pictureSize(const std::string& name) {
    if (name.empty()) return {};
    auto frame = engine().frames().frameOrFile(name);
    return frame ? frame->originalSize : Size{};
}

// Reads the `slice` insets and has capInsets turn them into a rectangle for the named picture.
// Nothing comes back without insets, and the picture is then not looked up; insets with no picture
// are measured against a zero size.
std::optional<Rect> sliceOf(LayoutProps& p, const std::string& picture) {
    const auto insets = p.insets("slice");
    if (!insets) return std::nullopt;
    return capInsets(*insets, pictureSize(picture));
}

std::optional<HAlign> hAlign(LayoutProps& p, std::string_view key) {
    return p.choice<HAlign>(key, {{"left", HAlign::left}, {"center", HAlign::center}, {"right", HAlign::right}});
}

// The colour decides whether there is an outline: a width alone gives none, a colour alone gives
// one of width 1.
std::optional<TextOutline> outline(LayoutProps& p) {
    const auto color = p.color("outlineColor");
    const auto width = p.number("outlineWidth");
    if (!color) return std::nullopt;
    return TextOutline{opaque(*color), width.value_or(1)};
}

// As with the outline, nothing is made without a colour. An absent offset or blur keeps the value
// TextShadow starts with.
std::optional<TextShadow> shadow(LayoutProps& p) {
    const auto color = p.color("shadowColor");
    const auto offset = p.pair("shadowOffset");
    const auto blur = p.number("shadowBlur");
    if (!color) return std::nullopt;
    TextShadow shadow{opaque(*color)};
    if (offset) shadow.offset = *offset;
    if (blur) shadow.blur = *blur;
    return shadow;
}

// A colour under `color` with its opacity under `opacity`.
std::optional<Color4> background(LayoutProps& p, std::string_view color, std::string_view opacity) {
    const auto rgb = p.color(color);
    const auto alpha = p.opacity(opacity);
    // An opacity without a colour is dropped; a colour without an opacity is solid, with alpha
    // 255.
    if (!rgb) return std::nullopt;
    return Color4{rgb->r, rgb->g, rgb->b, alpha.value_or(255)};
}

// The touch switches shared by the widget classes. The makers of Sprite, NineSlice and the plain
// Node do not call it, so these keys have no effect there.
void widget(Widget& w, LayoutProps& p) {
    if (auto on = p.flag("touch")) w.setTouchEnabled(*on);
    if (auto on = p.flag("enabled")) w.setEnabled(*on);
    if (auto on = p.flag("swallow")) w.setSwallowTouches(*on);
    if (auto on = p.flag("propagate")) w.setPropagateTouch(*on);
}

std::unique_ptr<Node> makeSprite(LayoutProps& p) {
    auto sprite = make<Sprite>();
    if (auto image = p.file("image"); !image.empty()) sprite->setFrame(image);
    if (auto on = p.flag("flipX")) sprite->setFlippedX(*on);
    if (auto on = p.flag("flipY")) sprite->setFlippedY(*on);
    if (auto blend = p.choice<BlendMode>("blend", {{"normal", BlendMode::normal}, {"additive", BlendMode::additive}}))
        sprite->setBlendMode(*blend);
    return sprite;
}

std::unique_ptr<Node> makeNineSlice(LayoutProps& p) {
    // Starts from a null frame, so a layout that names no image still yields a node.
    auto slice = make<NineSlice>(std::shared_ptr<SpriteFrame>());
    const auto image = p.file("image");
    if (!image.empty()) slice->setFrame(image);
    if (auto insets = sliceOf(p, image)) slice->setCapInsets(*insets);
    return slice;
}

// Background picture and colour for panels and for the scrolling views built on them. Only
// makePanel passes `sliced` as true; otherwise `slice` is not read and the picture is set without
// insets.
void panelLook(Panel& panel, LayoutProps& p, bool sliced) {
    const auto image = p.file("background");
    const auto insets = sliced ? sliceOf(p, image) : std::nullopt;
    if (!image.empty()) panel.setBackgroundImage(image, insets);
    if (auto color = background(p, "bgColor", "bgOpacity")) panel.setBackgroundColor(color);
}

std::unique_ptr<Node> makePanel(LayoutProps& p) {
    auto panel = make<Panel>();
    panelLook(*panel, p, true);
    if (auto on = p.flag("clip")) panel->setClipsChildren(*on);
    if (auto type = p.choice<LayoutType>("layout", {{"absolute", LayoutType::absolute},
                                                    {"vertical", LayoutType::vertical},
                                                    {"horizontal", LayoutType::horizontal}}))
        panel->setLayoutType(*type);
    // The panel takes the same four numbers rotated by one place: insets read as 1, 2, 3, 4 are
    // passed as {4, 1, 2, 3}.
    if (auto margin = p.insets("margin"))
        panel->setLayoutMargin({(*margin)[3], (*margin)[0], (*margin)[1], (*margin)[2]});
    widget(*panel, p);
    return panel;
}

std::unique_ptr<Node> makeText(LayoutProps& p) {
    auto text = make<Text>();
    if (auto font = p.file("font"); !font.empty()) text->setFont(font);
    if (auto size = p.number("fontSize")) text->setFontSize(*size);
    if (auto content = p.text("text", "textKey")) text->setText(*content);
    const auto h = hAlign(p, "align");
    const auto v =
        p.choice<VAlign>("valign", {{"top", VAlign::top}, {"center", VAlign::center}, {"bottom", VAlign::bottom}});
    // setAlignment takes both axes at once, so when just one is given the other falls to left or
    // top: `valign` center alone gives left and center. With neither, the text's own alignment
    // stays.
    if (h || v) text->setAlignment(h.value_or(HAlign::left), v.value_or(VAlign::top));
    text->setOutline(outline(p));
    text->setShadow(shadow(p));
    if (auto area = p.pair("area")) text->setTextAreaSize({area->x, area->y});
    widget(*text, p);
    return text;
}

std::unique_ptr<Node> makeBitmapText(LayoutProps& p) {
    const auto map = p.file("charMap");
    auto cell = p.pair("charSize");
    // Without a cell there is nothing to cut the map into: the text then shows nothing.
    if (cell && (cell->x <= 0 || cell->y <= 0)) p.skip("charSize");
    // A missing cell and one with a zero or negative side are treated alike from here on; only the
    // second was noted as skipped above.
    const bool cut = cell && cell->x > 0 && cell->y > 0;
    // Only the first character of the string counts: "AB" starts the map at A. An absent or empty
    // string means a space.
    const auto first = decodeUtf8(p.string("firstChar").value_or(" "));
    // The map is looked up only if it can be cut. Otherwise the text gets a null frame and a cell
    // of 1 by 1, so a zero or negative cell size never reaches it.
    auto frame = map.empty() || !cut ? nullptr : engine().frames().frameOrFile(map);
    auto text = make<BitmapText>(std::move(frame), cut ? Size{cell->x, cell->y} : Size{1, 1},
                                 first.empty() ? U' ' : first.front(), p.string("text").value_or(""));
    widget(*text, p);
    return text;
}

std::unique_ptr<Node> makeImageView(LayoutProps& p) {
    auto view = make<ImageView>();
    const auto image = p.file("image");
    if (!image.empty()) view->setImage(image);
    // Passed on even when empty, which shows the picture whole.
    view->setNineSlice(sliceOf(p, image));
    widget(*view, p);
    return view;
}

std::unique_ptr<Node> makeButton(LayoutProps& p) {
    auto button = make<Button>();
    const auto normal = p.file("normal");
    button->setImages(normal, p.file("pressed"), p.file("disabled"));
    // One rectangle serves the whole button. It is worked out from the normal picture alone,
    // whatever the sizes of the pressed and disabled ones.
    button->setNineSlice(sliceOf(p, normal));
    if (auto font = p.file("font"); !font.empty()) button->setTitleFont(font);
    if (auto size = p.number("fontSize")) button->setTitleFontSize(*size);
    if (auto title = p.text("title", "titleKey")) button->setTitleText(*title);
    if (auto color = p.color("titleColor")) button->setTitleColor(opaque(*color));
    if (auto on = p.flag("pressZoom")) button->setPressZoom(*on);
    button->setTitleOutline(outline(p));
    button->setTitleShadow(shadow(p));
    widget(*button, p);
    return button;
}

std::unique_ptr<Node> makeCheckBox(LayoutProps& p) {
    auto box = make<CheckBox>();
    // A picture the layout does not name is handed over as an empty name, not left out.
    box->setImages(p.file("background"), p.file("cross"));
    if (auto on = p.flag("selected")) box->setSelected(*on);
    widget(*box, p);
    return box;
}

std::unique_ptr<Node> makeSlider(LayoutProps& p) {
    auto slider = make<Slider>();
    slider->setImages(p.file("bar"), p.file("progress"), p.file("ball"));
    // Clamped before rounding, so the conversion to int stays in range: 150 becomes 100, -3
    // becomes 0 and 49.5 becomes 50.
    if (auto percent = p.number("percent"))
        slider->setPercent(static_cast<int>(std::lround(std::clamp(*percent, 0.0F, 100.0F))));
    widget(*slider, p);
    return slider;
}

std::unique_ptr<Node> makeProgressBar(LayoutProps& p) {
    auto bar = make<ProgressBar>();
    const auto image = p.file("image");
    if (!image.empty()) bar->setImage(image);
    bar->setNineSlice(sliceOf(p, image));
    // Handed over as read, with its fraction; unlike the slider's, it is neither rounded nor
    // clamped here.
    if (auto percent = p.number("percent")) bar->setPercent(*percent);
    if (auto direction = p.choice<BarDirection>(
            "direction", {{"leftToRight", BarDirection::leftToRight}, {"rightToLeft", BarDirection::rightToLeft}}))
        bar->setDirection(*direction);
    widget(*bar, p);
    return bar;
}

// What scroll views and list views have in common. It ends with widget(), so their makers must not
// read the touch switches again.
void scrollLook(ScrollView& view, LayoutProps& p) {
    panelLook(view, p, false);
    if (auto size = p.pair("innerSize")) view.setInnerSize({size->x, size->y});
    if (auto on = p.flag("bounce")) view.setBounceEnabled(*on);
    widget(view, p);
}

std::unique_ptr<Node> makeScrollView(LayoutProps& p) {
    // The direction goes to the constructor, so it has to be read before the view exists; without
    // one the view scrolls vertically.
    auto view = make<ScrollView>(p.choice<ScrollDirection>("direction", {{"vertical", ScrollDirection::vertical},
                                                                         {"horizontal", ScrollDirection::horizontal},
                                                                         {"both", ScrollDirection::both}})
                                     .value_or(ScrollDirection::vertical));
    scrollLook(*view, p);
    return view;
}

std::unique_ptr<Node> makeListView(LayoutProps& p) {
    // A list runs along one axis, so `both` is not among its words.
    auto list = make<ListView>(p.choice<ScrollDirection>("direction", {{"vertical", ScrollDirection::vertical},
                                                                       {"horizontal", ScrollDirection::horizontal}})
                                   .value_or(ScrollDirection::vertical));
    scrollLook(*list, p);
    if (auto margin = p.number("itemsMargin")) list->setItemsMargin(*margin);
    if (auto gravity = p.choice<ListGravity>(
            "gravity", {{"start", ListGravity::start}, {"center", ListGravity::center}, {"end", ListGravity::end}}))
        list->setGravity(*gravity);
    return list;
}

// Does not go through panelLook: `bgOpacity` and `slice` are not read, and a background colour is
// solid.
std::unique_ptr<Node> makePageView(LayoutProps& p) {
    auto view = make<PageView>();
    if (auto image = p.file("background"); !image.empty()) view->setBackgroundImage(image);
    if (auto color = p.color("bgColor")) view->setBackgroundColor(opaque(*color));
    widget(*view, p);
    return view;
}

std::unique_ptr<Node> makeEditBox(LayoutProps& p) {
    auto box = make<EditBox>();
    const auto image = p.file("background");
    const auto insets = sliceOf(p, image);
    // Without insets the empty rectangle is passed, the same as setBackground's own default.
    if (!image.empty()) box->setBackground(image, insets.value_or(Rect{}));
    if (auto font = p.file("font"); !font.empty()) box->setFont(font);
    if (auto size = p.number("fontSize")) box->setFontSize(*size);
    if (auto color = p.color("fontColor")) box->setTextColor(opaque(*color));
    if (auto color = p.color("placeholderColor")) box->setPlaceholderColor(opaque(*color));
    if (auto placeholder = p.text("placeholder", "placeholderKey")) box->setPlaceholder(*placeholder);
    if (auto mode = p.choice<InputMode>("inputMode", {{"any", InputMode::any},
                                                      {"singleLine", InputMode::singleLine},
                                                      {"numeric", InputMode::numeric},
                                                      {"decimal", InputMode::decimal},
                                                      {"phone", InputMode::phone},
                                                      {"email", InputMode::email},
                                                      {"url", InputMode::url}}))
        box->setInputMode(*mode);
    // A negative limit is passed over, because the cast would turn -1 into the largest size_t.
    // Zero goes through and means no limit.
    if (auto length = p.integer("maxLength"); length && *length >= 0) box->setMaxLength(static_cast<size_t>(*length));
    if (auto on = p.flag("password")) box->setPassword(*on);
    if (auto align = hAlign(p, "align")) box->setAlignment(*align);
    // After the mode and the limit, which filter it.
    if (auto text = p.string("text")) box->setText(*text);
    widget(*box, p);
    return box;
}

using Maker = std::function<std::unique_ptr<Node>(LayoutProps&)>;

// Maps the class names used in layouts to their makers. The table is built on the first call and
// kept; a new class needs a maker and a row here. The transparent comparison lets a string_view or
// literal be looked up without building a std::string.
const std::map<std::string, Maker, std::less<>>& makers() {
    static const std::map<std::string, Maker, std::less<>> table = {
        {"Node", [](LayoutProps&) { return make<Node>(); }},
        {"Sprite", makeSprite},
        {"NineSlice", makeNineSlice},
        {"Panel", makePanel},
        {"Text", makeText},
        {"BitmapText", makeBitmapText},
        {"ImageView", makeImageView},
        {"Button", makeButton},
        {"CheckBox", makeCheckBox},
        {"Slider", makeSlider},
        {"ProgressBar", makeProgressBar},
        {"ScrollView", makeScrollView},
        {"ListView", makeListView},
        {"PageView", makePageView},
        {"EditBox", makeEditBox},
    };
    return table;
}

// One axis of the rule from what the layout gives for it, and the node's position and length as set.
LayoutRule::Axis axisRule(std::optional<float> positionShare, std::optional<float> lengthShare, int pin, bool fill,
                          float position, float parent) {
    LayoutRule::Axis axis;
    // A share wins over a pin: when the position is a share of the parent, `pin` has no say on
    // this axis. With no share and pin 0 the position part of the axis keeps its defaults.
    if (positionShare) {
        axis.position = LayoutRule::Position::share;
        axis.positionValue = *positionShare;
    } else if (pin == 1) {
        // Kept as the distance from the parent's middle: position 250 in a parent of 400 gives 50,
        // and position 150 gives -50.
        axis.position = LayoutRule::Position::fromCenter;
        axis.positionValue = position - parent / 2;
    } else if (pin == 2) {
        // Kept as the distance back from the far end: position 250 in a parent of 400 gives 150.
        axis.position = LayoutRule::Position::fromEnd;
        axis.positionValue = parent - position;
    }
    // Filling wins over a length share, so a width of 50% together with stretch `width` fills. A
    // plain length with neither leaves the length part at its defaults.
    if (fill) {
        axis.length = LayoutRule::Length::fill;
    } else if (lengthShare) {
        axis.length = LayoutRule::Length::share;
        axis.lengthShare = *lengthShare;
    }
    return axis;
}

// Which part of the parent a position counts from along each axis: 0 the start, 1 the middle, 2 the end. Both 0
// when the pin is absent or malformed (then noted).
std::array<int, 2> pinOf(LayoutProps& p) {
    // The first index is the axis, x then y, and the second is the pin value itself, so the place
    // where a word is found is the result. On y the start is the bottom.
    static constexpr std::string_view kWords[2][3] = {{"left", "center", "right"}, {"bottom", "center", "top"}};
    const auto* words = p.raw("pin");
    if (!words) return {0, 0};
    // -1 marks an axis whose word has not matched. One bad word rejects the pair: ["left",
    // "middle"] ends as {0, -1}, is noted, and both axes count from the start.
    std::array<int, 2> pin{-1, -1};
    if (words->is_array() && words->size() == 2) {
        for (size_t axis = 0; axis < 2; ++axis) {
            const auto& word = (*words)[axis];
            // The is_string test sits in the loop condition so that a number or null never reaches
            // get_ref, which throws on a type mismatch.
            for (int i = 0; i < 3 && word.is_string(); ++i)
                if (word.get_ref<const std::string&>() == kWords[axis][i]) pin[axis] = i;
        }
    }
    if (pin[0] >= 0 && pin[1] >= 0) return pin;
    p.skip("pin");
    return {0, 0};
}

// Sizes and places the node; percents, pins and stretching become its layout rule.
void place(Node& node, LayoutProps& p, Size parent) {
    const auto size = p.place("size");
    const auto pos = p.place("pos");
    // The values are bits, 1 for width and 2 for height, so `both` is 3 and each axis below tests
    // its own bit.
    const auto stretch = p.choice<int>("stretch", {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}}).value_or(0);
    const auto pin = pinOf(p);
    // A share becomes a length at once: 0.5 in a parent 400 wide sets 200. Each axis decides for
    // itself, so a share of the width can go with a fixed height.
    if (size)
        node.setSize({size->share[0] ? size->value[0] * parent.width : size->value[0],
                      size->share[1] ? size->value[1] * parent.height : size->value[1]});
    // A share of the parent's length is placed by the rule below.
    if (pos) node.setPosition(pos->share[0] ? 0 : pos->value[0], pos->share[1] ? 0 : pos->value[1]);

    // Gives the share on one axis, or nothing when the key is absent or holds a plain number
    // there; axisRule relies on that difference.
    auto share = [](const std::optional<LayoutProps::Place>& place, size_t axis) -> std::optional<float> {
        if (place && place->share[axis]) return place->value[axis];
        return std::nullopt;
    };
    LayoutRule rule;
    // node.x() and node.y() are read after setPosition, so a pin measures from the position just
    // set, or from the node's own when the layout gives none.
    rule.x = axisRule(share(pos, 0), share(size, 0), pin[0], (stretch & 1) != 0, node.x(), parent.width);
    rule.y = axisRule(share(pos, 1), share(size, 1), pin[1], (stretch & 2) != 0, node.y(), parent.height);
    // When neither axis depends on the parent, the size and position set above stand and the node
    // carries no rule.
    if (!rule.follows()) return;
    // Applied right away for the parent's present size, since a position given as a share is still
    // 0 at this point. The node then keeps its own copy of the rule.
    rule.apply(node, parent);
    node.setLayoutRule(std::make_shared<LayoutRule>(rule));
}

}  // namespace

std::unique_ptr<Node> makeLayoutNode(LayoutProps& p, Size parent) {
    const auto& table = makers();
    auto maker = table.find(p.className());
    std::unique_ptr<Node> node;
    // An unknown class is noted and replaced by a plain node, which still gets its name, look and
    // place, so the caller never receives null from this branch.
    if (maker == table.end()) {
        p.skip("class");
        node = make<Node>();
    } else {
        node = maker->second(p);
    }
    if (auto name = p.string("name")) node->setName(*name);
    if (auto anchor = p.pair("anchor")) node->setAnchor(*anchor);
    if (auto scale = p.pair("scale")) node->setScale(scale->x, scale->y);
    if (auto rotation = p.number("rotation")) node->setRotation(*rotation);
    if (auto visible = p.flag("visible")) node->setVisible(*visible);
    if (auto opacity = p.opacity("opacity")) node->setOpacity(*opacity);
    if (auto color = p.color("color")) node->setColor(*color);
    if (auto z = p.integer("z")) node->setZOrder(*z);
    if (auto tag = p.integer("tag")) node->setTag(*tag);
    // Comes after the maker, because a picture may have given the node a size: an ImageView takes
    // its picture's size on loading, and a `size` in the layout must replace it.
    place(*node, p, parent);
    return node;
}

}  // namespace ondavel
