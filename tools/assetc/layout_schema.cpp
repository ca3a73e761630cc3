/*
 * Holds the table of node classes that a layout may use, with the attributes of each, their types
 * and, for choices, the allowed words. The constructor builds a few shared attribute sets first,
 * then merges them with each class's own attributes, so each class ends with one flat map and a
 * lookup never climbs a chain of base classes. get() runs that constructor on its first call;
 * after that the table is only read, through const methods.
 */
#include "assetc/layout_schema.h"

namespace ondavel::assetc {
namespace {

using Properties = std::map<std::string, PropertySpec>;
using T = PropertyType;

// Leaves `choices` empty; a spec that needs words comes from oneOf instead.
PropertySpec of(T type) {
    return {type, {}};
}
// Takes the list by value, so a braced list at the call is moved into the spec rather than copied
// again.
PropertySpec oneOf(std::vector<std::string> choices) {
    return {T::choice, std::move(choices)};
}

// `a` with `b`'s attributes, which win: a ListView narrows a ScrollView's directions.
Properties merged(Properties a, const Properties& b) {
    // Assignment replaces the whole spec, its words included, and does not join the two lists.
    // With insert() the entry already in `a` would stay and `b` could not narrow anything.
    for (const auto& [name, declared] : b) a[name] = declared;
    // `a` is this function's own copy, so a shared set such as `widget` is unchanged and can be
    // merged again for the next class.
    return a;
}

}  // namespace

// The shared sets must be complete before the classes that copy them: a later change to a set
// would not reach a class already stored. An attribute added to `node` reaches every class below;
// one added to `widget` reaches all but Node, Sprite and NineSlice.
LayoutSchema::LayoutSchema() {
    // `pos` and `size` are places, so either half may be a percentage of the parent, while
    // `anchor` is a plain pair of numbers.
    const Properties node = {
        {"name", of(T::text)},
        {"pos", of(T::place)},
        {"anchor", of(T::pair)},
        {"size", of(T::place)},
        {"scale", of(T::scale)},
        {"rotation", of(T::number)},
        {"visible", of(T::flag)},
        {"opacity", of(T::opacity)},
        {"color", of(T::color)},
        {"z", of(T::integer)},
        {"tag", of(T::integer)},
        // Fills the parent's width, height or both, however large the parent (the screen) becomes.
        {"stretch", oneOf({"none", "width", "height", "both"})},
        // The parent's edges (or middle) that the position keeps its distance to when the parent changes size.
        {"pin", of(T::pin)},
        // A row template: kept out of the tree, to be cloned for each row.
        {"template", of(T::flag)},
    };
    const Properties widget = merged(
        node, {{"touch", of(T::flag)}, {"enabled", of(T::flag)}, {"swallow", of(T::flag)}, {"propagate", of(T::flag)}});
    // Shared by Text, Button and EditBox. EditBox does not take the outline set that follows, so
    // `outlineColor` is unknown there.
    const Properties font = {{"font", of(T::text)}, {"fontSize", of(T::number)}};
    const Properties outline = {{"outlineColor", of(T::color)},
                                {"outlineWidth", of(T::number)},
                                {"shadowColor", of(T::color)},
                                {"shadowOffset", of(T::pair)},
                                {"shadowBlur", of(T::number)}};
    // Only ScrollView and ListView take this set. PageView declares its own background and colour,
    // so `direction`, `bounce` or `innerSize` on it is unknown.
    const Properties scroll = {{"direction", oneOf({"vertical", "horizontal", "both"})},
                               {"innerSize", of(T::pair)},
                               {"bounce", of(T::flag)},
                               {"background", of(T::frame)},
                               {"bgColor", of(T::color)},
                               {"bgOpacity", of(T::opacity)}};

    _classes["Node"] = node;
    _classes["Sprite"] = merged(node, {{"image", of(T::frame)},
                                       {"flipX", of(T::flag)},
                                       {"flipY", of(T::flag)},
                                       {"blend", oneOf({"normal", "additive"})}});
    _classes["NineSlice"] = merged(node, {{"image", of(T::frame)}, {"slice", of(T::insets)}});
    // `margin` is a quad and `slice` is insets: both hold four numbers, but only insets may also
    // be written as "auto".
    _classes["Panel"] = merged(widget, {{"background", of(T::frame)},
                                        {"slice", of(T::insets)},
                                        {"bgColor", of(T::color)},
                                        {"bgOpacity", of(T::opacity)},
                                        {"clip", of(T::flag)},
                                        {"layout", oneOf({"absolute", "vertical", "horizontal"})},
                                        {"margin", of(T::quad)}});
    // The innermost merge is applied first. These sets share no names with each other, so here the
    // order changes nothing, unlike in ListView.
    _classes["Text"] = merged(merged(merged(widget, font), outline), {{"text", of(T::text)},
                                                                      {"textKey", of(T::textKey)},
                                                                      {"align", oneOf({"left", "center", "right"})},
                                                                      {"valign", oneOf({"top", "center", "bottom"})},
                                                                      {"area", of(T::pair)}});
    _classes["BitmapText"] = merged(
        widget,
        {{"text", of(T::text)}, {"charMap", of(T::frame)}, {"charSize", of(T::pair)}, {"firstChar", of(T::text)}});
    _classes["ImageView"] = merged(widget, {{"image", of(T::frame)}, {"slice", of(T::insets)}});
    _classes["Button"] = merged(merged(merged(widget, font), outline), {{"normal", of(T::frame)},
                                                                        {"pressed", of(T::frame)},
                                                                        {"disabled", of(T::frame)},
                                                                        {"slice", of(T::insets)},
                                                                        {"title", of(T::text)},
                                                                        {"titleKey", of(T::textKey)},
                                                                        {"titleColor", of(T::color)},
                                                                        {"pressZoom", of(T::flag)}});
    _classes["CheckBox"] =
        merged(widget, {{"background", of(T::frame)}, {"cross", of(T::frame)}, {"selected", of(T::flag)}});
    _classes["Slider"] =
        merged(widget,
               {{"bar", of(T::frame)}, {"progress", of(T::frame)}, {"ball", of(T::frame)}, {"percent", of(T::number)}});
    // `direction` has other words here than in the scrolling classes, so a spec found for one
    // class must not be reused for another.
    _classes["ProgressBar"] = merged(widget, {{"image", of(T::frame)},
                                              {"slice", of(T::insets)},
                                              {"percent", of(T::number)},
                                              {"direction", oneOf({"leftToRight", "rightToLeft"})}});
    _classes["ScrollView"] = merged(widget, scroll);
    // ListView's own map has to be the outer, last merge: its `direction` then replaces the one
    // from `scroll` and drops "both". With the arguments swapped, "both" would be accepted again.
    _classes["ListView"] = merged(merged(widget, scroll), {{"direction", oneOf({"vertical", "horizontal"})},
                                                           {"itemsMargin", of(T::number)},
                                                           {"gravity", oneOf({"start", "center", "end"})}});
    _classes["PageView"] = merged(widget, {{"background", of(T::frame)}, {"bgColor", of(T::color)}});
    _classes["EditBox"] =
        merged(merged(widget, font),
               {{"background", of(T::frame)},
                {"slice", of(T::insets)},
                {"text", of(T::text)},
                {"placeholder", of(T::text)},
                {"placeholderKey", of(T::textKey)},
                {"fontColor", of(T::color)},
                {"placeholderColor", of(T::color)},
                {"maxLength", of(T::integer)},
                {"inputMode", oneOf({"any", "singleLine", "numeric", "decimal", "phone", "email", "url"})},
                {"align", oneOf({"left", "center", "right"})},
                {"password", of(T::flag)}});
}

// A function-local static is built once, even when several threads make the first call together,
// and lives until the program ends. Pointers that property() hands out from it therefore stay
// valid.
const LayoutSchema& LayoutSchema::get() {
    static const LayoutSchema schema;
    return schema;
}

// Null means either an unknown class or an unknown attribute; hasClass() tells the two apart. For
// example, property("Node", "touch") finds the class but no such attribute, since `touch` belongs
// to widgets. The pointer refers into the table and is not the caller's to free.
const PropertySpec* LayoutSchema::property(const std::string& className, const std::string& attribute) const {
    auto type = _classes.find(className);
    if (type == _classes.end()) return nullptr;
    auto found = type->second.find(attribute);
    return found == type->second.end() ? nullptr : &found->second;
}

std::map<std::string, PropertySpec> LayoutSchema::properties(const std::string& className) const {
    auto type = _classes.find(className);
    // Returns a copy, unlike property(), so the caller may change it. The empty map is spelled out
    // because both arms of the conditional need one type.
    return type == _classes.end() ? std::map<std::string, PropertySpec>{} : type->second;
}

std::vector<std::string> LayoutSchema::classNames() const {
    std::vector<std::string> names;
    names.reserve(_classes.size());
    // Names come out in the map's order, sorted by character code: BitmapText, Button, CheckBox
    // and so on, whatever the order in the constructor.
    for (const auto& [name, properties] : _classes) names.push_back(name);
    return names;
}

}  // namespace ondavel::assetc
