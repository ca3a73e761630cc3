#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class Lifetime;
class Node;

// Builds node trees from compiled layouts (`ui/NAME.csb`, made by the asset builder; see docs/assets.md), through
// `engine().layouts()`. The atlases a layout lists are loaded before its nodes are made. Each node is the widget of
// its class with its properties; it is named as in the layout, so views find it by name or path.
//
// - A node marked `stretch` fills its parent (the layout's root fills the design size), and nodes given a percent
//   position or size, or pinned to an edge, keep to their parent: `relayout` stretches the tree to another size.
// - A node marked `template` in a ListView becomes the list's item template, out of the tree; anywhere else it stays
//   in place, hidden, to be copied with `cloneTemplate`.
//
// A compiled layout may come from outside (an update): whatever in it the engine does not know (a class, a property,
// a malformed value, a text key the texts lack) is skipped, with one warning for the whole file.
class LayoutLoader {
public:
    // The text of a key of the text table; nullopt when the table has no such key.
    using Texts = std::function<std::optional<std::string>(std::string_view key)>;

    // Where `textKey`, `titleKey` and `placeholderKey` find their texts. Without any a node shows the key itself.
    void setTexts(Texts texts) { _texts = std::move(texts); }

    // The layout in `file`, named with or without its ".csb" ("ui/shop" or "ui/shop.csb"), found through the
    // engine's files. Null, with one error line, when there is no such file or it is not a compiled layout.
    std::unique_ptr<Node> load(std::string_view file);
    // Loads the atlases the layout in `file` lists, their textures decoded on a worker thread
    // (`SpriteFrameCache::addAtlasAsync`), without making its nodes: a screen to come, readied while another shows.
    // False, with one error line, when there is no such layout.
    bool preloadAtlases(std::string_view file, const Lifetime& owner);

private:
    Texts _texts;
};

// `engine().layouts().load(file)`.
std::unique_ptr<Node> loadLayout(std::string_view file);

// A shown copy of a row template that a layout left hidden in its tree.
std::unique_ptr<Node> cloneTemplate(const Node& row);

}  // namespace ondavel
