#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ondavel::assetc {

class XmlSource;

// A frame or image that layouts may name, as the art build listed it.
struct KnownFrame {
    std::string atlas;  // empty for a single image file
    std::optional<std::array<double, 4>> slice;
};

// Reads the catalogues that the art build writes (one JSON object a line).
std::map<std::string, KnownFrame> loadFrameCatalogues(const std::vector<std::filesystem::path>& catalogues);

// Compiles layouts: flat XML with shared styles, into the compact JSON that the engine loads (see docs/assets.md).
//
//   <layout size="1024 576">
//     <ImageView name="bg" style="popup" pos="512 288" size="800 480"/>
//     <Button name="btnClose" style="close" pos="900 520"/>
//     <ListView name="list" pos="112 80" size="800 300" direction="horizontal" itemsMargin="16">
//       <Panel name="row" template="true" style="card"/>
//     </ListView>
//   </layout>
//
// Each element is a node class (LayoutSchema) with its attributes; `style` names a style of the shared styles file
// whose attributes come first. A frame that no art manifest makes, a text key that the text table lacks, an
// unknown class, attribute or style and a malformed value each fail with the file and line.
class LayoutCompiler {
public:
    LayoutCompiler(std::map<std::string, KnownFrame> frames, std::set<std::string> textKeys,
                   const std::filesystem::path& styles);
    ~LayoutCompiler();
    LayoutCompiler(const LayoutCompiler&) = delete;
    LayoutCompiler& operator=(const LayoutCompiler&) = delete;

    // The compiled layout named `name` (its path under ui/, without extension).
    std::string compile(const std::filesystem::path& layout, const std::string& name) const;

private:
    struct Style;
    struct Context;
    void loadStyles(const std::filesystem::path& file);

    std::map<std::string, KnownFrame> _frames;
    std::set<std::string> _textKeys;
    std::unique_ptr<XmlSource> _stylesSource;
    std::map<std::string, std::unique_ptr<Style>> _styles;
};

}  // namespace ondavel::assetc
