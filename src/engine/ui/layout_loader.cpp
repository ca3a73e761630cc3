/*
 * Turns the JSON text of a compiled layout into a tree of nodes. A load reads and checks the file,
 * adds its atlases, then walks the entries recursively: a node is made first, its children are
 * built against its size and attached to it, and last the properties left unread are noted. One
 * LayoutContext goes through the whole walk and gathers what was skipped for a single warning.
 * Preloading shares the reading and the atlas step and stops there.
 */
#include "engine/ui/layout_loader.h"

#include <functional>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_classes.h"
#include "engine/ui/layout_props.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/scroll_view.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kExtension = ".csb";
constexpr int kFormat = 1;
// Deeper nodes are skipped: no window nests anywhere near this, and a file from outside must not exhaust the stack.
constexpr int kDeepest = 64;

// Where a node's children go: a scroll view's content, else the node itself.
Node& containerOf(Node& node) {
    if (auto* scroll = dynamic_cast<ScrollView*>(&node)) return scroll->inner();
    return node;
}

void attach(Node& parent, std::unique_ptr<Node> child, bool isTemplate) {
    // A ListView is also a ScrollView, so it is asked for first; through `containerOf` its
    // children would land in the inner container without becoming items.
    if (auto* list = dynamic_cast<ListView*>(&parent)) {
        if (isTemplate) return list->setItemTemplate(std::move(child));
        list->pushBackItem(std::move(child));
        return;
    }
    if (isTemplate) child->setVisible(false);
    auto* pages = dynamic_cast<PageView*>(&parent);
    if (pages && !isTemplate) {
        pages->addPage(std::move(child));
        return;
    }
    // Read before the call, because the order in which arguments are evaluated is not fixed and
    // the child may already have been moved from.
    const int z = child->zOrder();
    containerOf(parent).addChild(std::move(child), z);
}

// A built child with the mark its parent needs to place it. A null node means the entry was
// skipped.
struct Built {
    std::unique_ptr<Node> node;
    bool isTemplate = false;
};

Built build(const Json& json, Size parent, LayoutContext& context, int depth) {
    // The root has depth 0, so a node at depth 64 is still built and one at 65 is not. The notes
    // go into a set, so repeated ones are told once.
    if (!json.is_object() || depth > kDeepest) {
        context.skipped.insert(depth > kDeepest ? "nodes nested too deep" : "a node that is not an object");
        return {};
    }
    LayoutProps props(json, context);
    Built built{makeLayoutNode(props, parent), props.flag("template").value_or(false)};
    if (const Json* children = props.raw("children")) {
        if (!children->is_array()) {
            props.skip("children");
        } else {
            for (const Json& entry : *children) {
                // The size is asked for again for each child, because adding an item to a list
                // lays it out and can change its inner size.
                Built child = build(entry, containerOf(*built.node).size(), context, depth + 1);
                if (child.node) attach(*built.node, std::move(child.node), child.isTemplate);
            }
        }
    }
    // Comes after `template` and `children` have been read, else both would be noted as skipped.
    props.finish();
    return built;
}

std::string compiledName(std::string_view file) {
    std::string name(file);
    if (!name.ends_with(kExtension)) name += kExtension;
    return name;
}

// The compiled layout of that name; none, with one error line, when there is no such file or it is not one.
std::optional<Json> readLayout(const std::string& name) {
    const auto text = engine().files().readText(name);
    if (!text) {
        logError("LayoutLoader: no layout '{}'", name);
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the first check below.
    Json json = Json::parse(*text, nullptr, false);
    const char* fault = nullptr;
    // The order matters: indexing by name throws on a value such as a string or an array, and on
    // an object without the key it would add a null one.
    if (!json.is_object())
        fault = "not a JSON object";
    else if (!json.contains("format") || json["format"] != kFormat)
        fault = "not of format 1";
    else if (!json.contains("root") || !json["root"].is_object())
        fault = "without a root";
    if (fault) {
        logError("LayoutLoader: '{}' is not a compiled layout ({})", name, fault);
        return std::nullopt;
    }
    return json;
}

// Hands each atlas the layout lists to `add`.
void forEachAtlas(const Json& json, LayoutContext& context, const std::function<void(const std::string&)>& add) {
    auto atlases = json.find("atlases");
    if (atlases == json.end() || !atlases->is_array()) return;
    for (const Json& atlas : *atlases) {
        if (atlas.is_string() && FileSystem::isRelativeName(atlas.get_ref<const std::string&>()))
            add(atlas.get_ref<const std::string&>());
        else
            context.skipped.insert("an atlas that is not a file name");
    }
}

}  // namespace

std::unique_ptr<Node> LayoutLoader::load(std::string_view file) {
    const std::string name = compiledName(file);
    const auto json = readLayout(name);
    if (!json) return nullptr;
    LayoutContext context{_texts, {}};
    forEachAtlas(*json, context, [](const std::string& atlas) { engine().frames().addAtlas(atlas); });
    Built root = build((*json)["root"], engine().designSize(), context, 0);
    if (!context.skipped.empty()) logWarning("LayoutLoader: '{}': skipped {}", name, fmt::join(context.skipped, ", "));
    return std::move(root.node);
}

bool LayoutLoader::preloadAtlases(std::string_view file, const Lifetime& owner) {
    const std::string name = compiledName(file);
    const auto json = readLayout(name);
    if (!json) return false;
    LayoutContext context{_texts, {}};
    forEachAtlas(*json, context, [&owner](const std::string& atlas) { engine().frames().addAtlasAsync(atlas, owner); });
    if (!context.skipped.empty()) logWarning("LayoutLoader: '{}': skipped {}", name, fmt::join(context.skipped, ", "));
    // True tells that the layout was read; its atlases may still be on their way.
    return true;
}

std::unique_ptr<Node> loadLayout(std::string_view file) {
    return engine().layouts().load(file);
}

std::unique_ptr<Node> cloneTemplate(const Node& row) {
    auto copy = row.clone();
    // `attach` hides a template that stays in the tree, and the copy must not stay hidden like it.
    copy->setVisible(true);
    return copy;
}

}  // namespace ondavel
