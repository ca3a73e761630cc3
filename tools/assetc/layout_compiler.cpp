/*
 * Turns a layout in XML into one line of JSON, checking attributes against the schema, the known
 * frames and the text keys. Styles are loaded first, in the constructor. compile then walks the
 * elements: for each it merges the style's attributes with its own, converts them by declared
 * type, checks how they combine and goes down into the children. A Context gathers the atlases met
 * on that walk, and compile writes them out at the end. Attributes remember the XML node they came
 * from, so a fault can point at the style or the element that wrote it.
 */
#include "assetc/layout_compiler.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "assetc/files.h"
#include "assetc/layout_schema.h"
#include "assetc/source_error.h"
#include "assetc/xml_source.h"

namespace ondavel::assetc {
namespace {

using Json = nlohmann::json;

constexpr int kFormatVersion = 1;
// The size of a layout whose root gives none.
constexpr double kDesignWidth = 1024;
constexpr double kDesignHeight = 576;
// Attributes that hold the picture a slice of "auto" is taken from, in order of preference.
const char* const kPictureAttributes[] = {"image", "normal", "background"};
// The words of a pin, across and up; the first of each is where positions count from anyway.
const std::vector<std::string> kPinAcross = {"left", "center", "right"};
const std::vector<std::string> kPinUp = {"bottom", "center", "top"};
// What a class cannot be made without.
const std::map<std::string, std::vector<std::string>> kRequired = {{"BitmapText", {"charMap", "charSize"}}};
// Pairs of which only one may be given: literal text, or a key of the text table.
const std::pair<const char*, const char*> kTextPairs[] = {
    {"text", "textKey"}, {"title", "titleKey"}, {"placeholder", "placeholderKey"}};

// An attribute as written, and where.
struct Written {
    // Neither the source nor the node is owned here: both point into an XmlSource that has to
    // outlive this. For styles that is _stylesSource, for elements the local one in compile.
    std::string value;
    const XmlSource* source;
    // Also tells an element's own attribute from one taken over from its style; see attributesOf.
    pugi::xml_node node;
};
using Attributes = std::map<std::string, Written>;

}  // namespace

struct LayoutCompiler::Style {
    // An element may use the style only if its class is exactly this one.
    std::string className;
    Attributes attributes;  // with its bases' folded in
};

// The state of one run, either loading the styles or compiling one layout. A fresh one for each
// layout keeps the atlases of one out of the next.
struct LayoutCompiler::Context {
    const LayoutCompiler& compiler;
    std::set<std::string> atlases;

    // Being noreturn lets the cases in convert end with a call to this, without a return or break
    // after it.
    [[noreturn]] static void fail(const Written& at, const std::string& message) { at.source->fail(at.node, message); }

    // The count must match exactly: with a count of 2, both "5" and "1 2 3" fail.
    std::vector<double> numbers(const Written& w, const std::string& name, size_t count) const {
        std::vector<double> out;
        if (!parseNumbers(w.value, out) || out.size() != count)
            fail(w, fmt::format("{}=\"{}\" should be {} number{}", name, w.value, count, count > 1 ? "s" : ""));
        return out;
    }

    static std::vector<std::string> split(const std::string& text) {
        std::vector<std::string> words;
        std::string word;
        // The added space ends the last word. Runs of spaces and commas count as one gap, so
        // "left, top" gives two words and no empty one.
        for (char c : text + " ") {
            if (c != ' ' && c != ',') {
                word += c;
            } else if (!word.empty()) {
                words.push_back(std::move(word));
                // A moved-from string has no promised content, so it is emptied before the next
                // word.
                word.clear();
            }
        }
        return words;
    }

    // Two numbers, each of which may be a percent of the parent's length instead ("50%").
    Json place(const Written& w, const std::string& name) const {
        auto words = split(w.value);
        Json out = Json::array();
        for (const auto& word : words) {
            const bool percent = word.size() > 1 && word.back() == '%';
            std::vector<double> value;
            // Stopping at a bad word leaves `out` short, and the one check after the loop then
            // reports it together with a wrong number of words.
            if (!parseNumbers(percent ? word.substr(0, word.size() - 1) : word, value) || value.size() != 1) break;
            if (percent)
                out.push_back(fmt::format("{}%", value[0]));
            else
                out.push_back(value[0]);
        }
        if (words.size() != 2 || out.size() != 2)
            fail(w, fmt::format("{}=\"{}\" should be 2 numbers, each of them may be a percent", name, w.value));
        return out;
    }

    // A percent position on an axis that is also pinned, or a percent size on an axis that is also stretched, would
    // leave one of them unused.
    static void checkPlacement(const XmlSource& source, pugi::xml_node node, const Json& out) {
        // Works on converted values, so "pin", "pos" and "size" are already pairs with across
        // first and up second. The contains tests guard the lookups, because indexing a const
        // object with a missing key is undefined.
        for (int axis = 0; axis < 2; ++axis) {
            const char* which = axis == 0 ? "across" : "up";
            // "left" and "bottom" count as not pinned. With pin="left top", pos="50% 10" passes,
            // but pos="10 50%" fails on the up axis.
            if (out.contains("pin") && out.contains("pos") && out["pos"][axis].is_string() &&
                out["pin"][axis] != (axis == 0 ? kPinAcross : kPinUp)[0])
                source.fail(node, fmt::format("pin and a percent pos on one axis ({}): give one", which));
            const std::string stretch = out.value("stretch", "none");
            // "both" covers either axis; "width" concerns across alone and "height" up alone.
            const bool stretched = stretch == "both" || stretch == (axis == 0 ? "width" : "height");
            if (stretched && out.contains("size") && out["size"][axis].is_string())
                source.fail(node, fmt::format("stretch and a percent size on one axis ({}): give one", which));
        }
    }

    // Returns a reference into the compiler's map, so nothing is copied.
    const KnownFrame& frame(const Written& w, const std::string& name) const {
        auto found = compiler._frames.find(w.value);
        if (found == compiler._frames.end())
            fail(w, fmt::format("{}=\"{}\": no art manifest makes this frame", name, w.value));
        return found->second;
    }

    // Turns one attribute into JSON by the type the schema gives it for this class. `all` is the
    // element's full merged set, needed where a value depends on another attribute, as an "auto"
    // slice does. A frame also adds its atlas to the context.
    Json convert(const std::string& className, const std::string& name, const Written& w, const Attributes& all) {
        const PropertySpec* declared = LayoutSchema::get().property(className, name);
        if (!declared) fail(w, fmt::format("{} has no attribute \"{}\"", className, name));
        switch (declared->type) {
            case PropertyType::text: return w.value;
            case PropertyType::number: return numbers(w, name, 1)[0];
            case PropertyType::integer: {
                double v = numbers(w, name, 1)[0];
                if (v != std::floor(v)) fail(w, fmt::format("{} should be a whole number", name));
                // Stored as an integer so that it is written without a decimal point.
                return static_cast<long long>(v);
            }
            case PropertyType::flag:
                if (w.value != "true" && w.value != "false") fail(w, fmt::format("{} should be true or false", name));
                return w.value == "true";
            case PropertyType::pair: return numbers(w, name, 2);
            case PropertyType::place: return place(w, name);
            case PropertyType::pin: {
                auto words = split(w.value);
                if (words.size() != 2 ||
                    std::find(kPinAcross.begin(), kPinAcross.end(), words[0]) == kPinAcross.end() ||
                    std::find(kPinUp.begin(), kPinUp.end(), words[1]) == kPinUp.end())
                    fail(w, fmt::format("{}=\"{}\" should be left, center or right, then bottom, center or top", name,
                                        w.value));
                return words;
            }
            case PropertyType::scale: {
                std::vector<double> v;
                if (!parseNumbers(w.value, v) || v.size() > 2)
                    fail(w, fmt::format("{} should be one or two numbers", name));
                // One number serves both axes: "2" becomes [2, 2].
                if (v.size() == 1) v.push_back(v[0]);
                return v;
            }
            case PropertyType::color: {
                static const std::regex hex("#[0-9a-fA-F]{6}");
                if (!std::regex_match(w.value, hex)) fail(w, fmt::format("{}=\"{}\" should be #rrggbb", name, w.value));
                // For "#ff8000" the digits give 0xff8000, and the shifts by 16, 8 and 0 split that
                // into [255, 128, 0].
                unsigned long rgb = std::stoul(w.value.substr(1), nullptr, 16);
                return Json::array({rgb >> 16 & 255U, rgb >> 8 & 255U, rgb & 255U});
            }
            case PropertyType::opacity: {
                double v = numbers(w, name, 1)[0];
                if (v < 0 || v > 255 || v != std::floor(v)) fail(w, fmt::format("{} should be 0 to 255", name));
                return static_cast<int>(v);
            }
            case PropertyType::frame: {
                const auto& known = frame(w, name);
                // An image outside any atlas has an empty name here and adds nothing to load.
                if (!known.atlas.empty()) atlases.insert(known.atlas + ".plist");
                return w.value;
            }
            case PropertyType::textKey:
                if (!compiler._textKeys.count(w.value))
                    fail(w, fmt::format("{}=\"{}\": the text table has no such key", name, w.value));
                return w.value;
            case PropertyType::quad: return numbers(w, name, 4);
            case PropertyType::insets: {
                if (w.value != "auto") return numbers(w, name, 4);
                // The first of the pictures that is present decides. If it has no slice this
                // fails, even when a later one has, so the borders cannot come from a different
                // picture than the preferred one.
                for (const char* picture : kPictureAttributes) {
                    auto found = all.find(picture);
                    if (found == all.end()) continue;
                    const auto& known = frame(found->second, picture);
                    if (!known.slice)
                        fail(w, fmt::format("{}=\"auto\": {} has no slice of its own", name, found->second.value));
                    return *known.slice;
                }
                fail(w, fmt::format("{}=\"auto\" needs a picture to take the slice from", name));
            }
            case PropertyType::choice:
                // The comparison is exact, including case.
                for (const auto& choice : declared->choices)
                    if (choice == w.value) return w.value;
                fail(w,
                     fmt::format("{}=\"{}\" should be one of: {}", name, w.value, fmt::join(declared->choices, ", ")));
        }
        // Reached only by a property type that has no case above.
        fail(w, "unhandled attribute");
    }

    // Resolves a node's attributes: its style's first, then its own.
    Attributes attributesOf(const XmlSource& source, pugi::xml_node node, const std::string& className) const {
        Attributes all;
        if (auto style = node.attribute("style")) {
            auto found = compiler._styles.find(style.value());
            if (found == compiler._styles.end()) source.fail(node, fmt::format("unknown style \"{}\"", style.value()));
            // Checked before the merge, as the style's attributes were validated for its own
            // class.
            if (found->second->className != className)
                source.fail(node, fmt::format("style \"{}\" is for {}, not {}", style.value(), found->second->className,
                                              className));
            // A copy, so the element's overrides below leave the style as it was for the next
            // element.
            all = found->second->attributes;
        }
        for (auto attribute : node.attributes()) {
            if (std::string_view(attribute.name()) == "style") continue;
            // Replaces the value together with its node, so a fault in an override points at the
            // element and no longer at the style.
            all[attribute.name()] = {attribute.value(), &source, node};
        }
        for (const auto& [literal, key] : kTextPairs) {
            if (!all.count(literal) || !all.count(key)) continue;
            // Tells who wrote each half. If the style gives textKey and the element text,
            // ownLiteral is true and ownKey false, so textKey is dropped. If both come from the
            // element, or both from styles, even a base and one built on it, neither outranks the
            // other and it is an error.
            bool ownLiteral = all.at(literal).node == node, ownKey = all.at(key).node == node;
            // The node's own text wins over its style's.
            if (ownLiteral == ownKey) source.fail(node, fmt::format("give {} or {}, not both", literal, key));
            all.erase(ownLiteral ? key : literal);
        }
        return all;
    }

    // Compiles an element and, by recursion, everything below it. The order matters: the class is
    // checked before the schema is asked about its attributes, and the placement check needs the
    // converted values.
    Json compileNode(const XmlSource& source, pugi::xml_node node) {
        std::string className = node.name();
        if (!LayoutSchema::get().hasClass(className))
            source.fail(node, fmt::format("unknown class <{}>: use {}", className,
                                          fmt::join(LayoutSchema::get().classNames(), ", ")));
        Attributes all = attributesOf(source, node, className);
        // Looked up after the merge, so a style can supply what the class needs.
        if (auto required = kRequired.find(className); required != kRequired.end())
            for (const auto& attribute : required->second)
                if (!all.count(attribute)) source.fail(node, fmt::format("{} needs {}", className, attribute));
        Json out = {{"class", className}};
        for (const auto& [name, written] : all) out[name] = convert(className, name, written, all);
        // Sees the merged result, so a pin from a style and a percent pos from the element also
        // clash.
        checkPlacement(source, node, out);
        Json children = Json::array();
        // Names have to differ among the children of one element. The same name may appear under
        // another parent, and any number of children may have none.
        std::set<std::string> names;
        for (auto child : node.children()) {
            // Skips comments and loose text, which are nodes too.
            if (child.type() != pugi::node_element) continue;
            std::string name = child.attribute("name").value();
            if (!name.empty() && !names.insert(name).second)
                source.fail(child, fmt::format("two children are named \"{}\": a path must find one", name));
            children.push_back(compileNode(source, child));
        }
        // An element without children gets no "children" key at all.
        if (!children.empty()) out["children"] = std::move(children);
        return out;
    }
};

// Gathers the frames of all the catalogues into one map by name. A name may appear once over all
// of them, as a second entry would silently replace the atlas and slice of the first.
std::map<std::string, KnownFrame> loadFrameCatalogues(const std::vector<std::filesystem::path>& catalogues) {
    std::map<std::string, KnownFrame> frames;
    for (const auto& file : catalogues) {
        int line = 0;
        std::string text = readText(file);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            // A last line without a newline is still read.
            if (end == std::string::npos) end = text.size();
            ++line;
            std::string_view row(text.data() + start, end - start);
            start = end + 1;
            if (row.empty()) continue;
            Json json = Json::parse(row, nullptr, false);
            if (!json.is_object() || !json.contains("name")) throw SourceError(file, line, "not a frame catalogue");
            KnownFrame frame;
            // An image of its own has no atlas and gets an empty name, which convert takes to mean
            // nothing to load.
            frame.atlas = json.value("atlas", "");
            // Left unset when the catalogue gives none; an "auto" slice on this frame is then
            // refused.
            if (json.contains("slice")) frame.slice = json["slice"].get<std::array<double, 4>>();
            std::string name = json["name"];
            if (frames.count(name)) throw SourceError(file, line, fmt::format("\"{}\" is made by two manifests", name));
            frames[name] = std::move(frame);
        }
    }
    return frames;
}

LayoutCompiler::LayoutCompiler(std::map<std::string, KnownFrame> frames, std::set<std::string> textKeys,
                               const std::filesystem::path& styles)
    : _frames(std::move(frames)), _textKeys(std::move(textKeys)) {
    // Runs after the frames and text keys are in place, because the styles' values are checked
    // against them. An empty path means there are no styles, and an element that asks for one then
    // fails.
    if (!styles.empty()) loadStyles(styles);
}

// Defined here, where Style is complete, since the owning pointers to it cannot be destroyed while
// it is only declared.
LayoutCompiler::~LayoutCompiler() = default;

// Reads the styles from top to bottom, folding each base into the style built on it, so that later
// lookups need not follow a chain.
void LayoutCompiler::loadStyles(const std::filesystem::path& file) {
    // Kept as a member because the stored attributes point into this document, for values and for
    // messages alike.
    _stylesSource = std::make_unique<XmlSource>(file);
    const XmlSource& source = *_stylesSource;
    if (std::string_view(source.root().name()) != "styles")
        source.fail(source.root(), "the root element should be <styles>");
    // Used for its checks alone. The converted values and the atlases it gathers are dropped, so a
    // style that no element uses brings no atlas into a layout.
    Context check{*this, {}};
    for (auto node : source.root().children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string_view(node.name()) != "style") source.fail(node, "only <style> elements go in here");
        std::string name = source.required(node, "name");
        if (_styles.count(name)) source.fail(node, fmt::format("style \"{}\" is defined twice", name));
        auto style = std::make_unique<Style>();
        if (auto base = node.attribute("base")) {
            // Bases come first in the file, so a chain can never loop.
            auto found = _styles.find(base.value());
            if (found == _styles.end())
                source.fail(node, fmt::format("base style \"{}\" is not defined above", base.value()));
            *style = *found->second;
            // Naming the class again is allowed if it is the same as the base's.
            if (node.attribute("class") && style->className != node.attribute("class").value())
                source.fail(node, fmt::format("a style based on \"{}\" is for {}", base.value(), style->className));
        } else {
            style->className = source.required(node, "class");
            if (!LayoutSchema::get().hasClass(style->className))
                source.fail(node, fmt::format("unknown class \"{}\"", style->className));
        }
        for (auto attribute : node.attributes()) {
            std::string_view key = attribute.name();
            // These describe the style itself and are not handed on to elements.
            if (key == "name" || key == "base" || key == "class") continue;
            style->attributes[attribute.name()] = {attribute.value(), &source, node};
        }
        // Goes over the merged set, inherited attributes included, since an override can change
        // what they mean: an "auto" slice from the base now belongs to the new picture. It also
        // means that a style with an "auto" slice needs a picture of its own or from its base.
        for (const auto& [key, written] : style->attributes)
            check.convert(style->className, key, written, style->attributes);
        // Stored last, so a style that names itself as base is not found and fails.
        _styles[name] = std::move(style);
    }
}

// Leaves the compiler unchanged, so one instance can compile many layouts. Each call owns its XML
// document and its Context.
std::string LayoutCompiler::compile(const std::filesystem::path& layout, const std::string& name) const {
    XmlSource source(layout);
    auto root = source.root();
    if (std::string_view(root.name()) != "layout") source.fail(root, "the root element should be <layout>");
    // Checked by hand because <layout> is not a class of the schema; a misspelt attribute would
    // otherwise be ignored.
    for (auto attribute : root.attributes())
        if (std::string_view(attribute.name()) != "size" && std::string_view(attribute.name()) != "stretch")
            source.fail(root, fmt::format("<layout> takes only size and stretch, not {}", attribute.name()));
    std::vector<double> size = {kDesignWidth, kDesignHeight};
    if (root.attribute("size")) size = source.numbers(root, "size", 2);

    Context context{*this, {}};
    // The root node takes the last part of the name: "ui/shop/main" gives "main", while the
    // top-level "name" keeps the full path.
    Json rootNode = {{"class", "Node"}, {"name", std::filesystem::path(name).filename().string()}, {"size", size}};
    // Goes through the schema like an element's attribute, with no others beside it, as this value
    // does not depend on any.
    if (auto stretch = root.attribute("stretch"))
        rootNode["stretch"] = context.convert("Node", "stretch", {stretch.value(), &source, root}, {});
    Json children = Json::array();
    // The same rule for names as in compileNode, applied to the top level, which is not compiled
    // there.
    std::set<std::string> names;
    for (auto child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string childName = child.attribute("name").value();
        if (!childName.empty() && !names.insert(childName).second)
            source.fail(child, fmt::format("two children are named \"{}\": a path must find one", childName));
        children.push_back(context.compileNode(source, child));
    }
    // A file with nothing but comments under the root ends up here too.
    if (children.empty()) source.fail(root, "the layout is empty");
    rootNode["children"] = std::move(children);
    // Built after the children, as compiling them is what fills context.atlases. The set and the
    // JSON object are both sorted, so the same input gives the same bytes.
    Json out = {
        {"format", kFormatVersion}, {"name", name}, {"atlases", context.atlases}, {"root", std::move(rootNode)}};
    return out.dump() + "\n";
}

}  // namespace ondavel::assetc
