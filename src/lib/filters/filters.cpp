/*
 * Puts a shader filter on a node or takes it off. A constant table holds the names, uniform and
 * default values of each filter; both setFilter forms look up a row and pass it to apply, which
 * checks the values, gets the shader text through source and hands the node a ShaderState. Two
 * static caches of weak pointers, one for sources and one for the states of world-vertex filters,
 * let nodes share these objects while something still holds them.
 */
#include "lib/filters/filters.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/vec4.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/shader_state.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

// A filter that takes any number of values and uses none.
constexpr int kAnyValues = -1;

struct Filter {
    FilterType type;
    std::string_view name;
    // The key its programs are compiled and shared under.
    std::string_view shaderName;
    // Its fragment shader, "shader/<fragment>.fsh".
    std::string_view fragment;
    // Also selects the uniform's type in apply: 4 sets a vec4, 1 a float, and kAnyValues sets no
    // uniform at all.
    int count;
    // Used when the caller gives no values. A filter of one value reads the first element alone.
    std::array<float, 4> defaults;
    std::string_view uniform;
};

constexpr Filter kFilters[] = {
    {FilterType::gray, "GRAY", "FILTER_GRAY", "gray", 4, {0.299F, 0.587F, 0.114F, 0.0F}, "u_grayParam"},
    {FilterType::rgb, "RGB", "FILTER_RGB", "rgb", 4, {1, 1, 1, 1}, "u_colorParam"},
    {FilterType::hue, "HUE", "FILTER_HUE", "hue", 1, {0}, "u_hue"},
    {FilterType::brightness, "BRIGHTNESS", "FILTER_BRIGHTNESS", "brightness", 1, {0}, "u_brightness"},
    {FilterType::saturation, "SATURATION", "FILTER_SATURATION", "saturation", 1, {1}, "u_saturation"},
    {FilterType::contrast, "CONTRAST", "FILTER_CONTRAST", "contrast", 1, {1}, "u_contrast"},
    {FilterType::exposure, "EXPOSURE", "FILTER_EXPOSURE", "exposure", 1, {0}, "u_exposure"},
    {FilterType::outline, "OUTLINE", "FILTER_OUTLINE", "outline", kAnyValues, {}, {}},
    {FilterType::dropShadow, "DROP_SHADOW", "FILTER_DROP_SHADOW", "drop_shadow", kAnyValues, {}, {}},
};

// Throws for a type without a row, so a new FilterType needs a row in kFilters before it can be
// set.
const Filter& filterOf(FilterType type) {
    for (const Filter& filter : kFilters)
        if (filter.type == type) return filter;
    throw ProgramError("filter - unknown filter type");
}

// The match is exact, case included: "GRAY" is found, "gray" is not. The pointer leads into the
// constant table, so it stays valid.
const Filter* filterNamed(std::string_view name) {
    for (const Filter& filter : kFilters)
        if (filter.name == name) return &filter;
    return nullptr;
}

// The sources by program key, read once and shared by every node that uses them, until the last of those goes.
std::shared_ptr<const ShaderSource> source(const Filter& filter, FilterVertices vertices) {
    static std::map<std::string, std::weak_ptr<const ShaderSource>, std::less<>> sources;
    const bool world = vertices == FilterVertices::world;
    std::string key = std::string(filter.shaderName) + (world ? "_NOMVP" : "");
    // For a new key the map inserts an empty weak pointer, and for a source that has gone the
    // pointer is expired. Both lock to null, and the files are read below.
    if (auto shared = sources[key].lock()) return shared;

    const std::string fragmentFile = fmt::format("shader/{}.fsh", filter.fragment);
    const std::string vertexFile =
        world ? "shader/position_texture_color_nomvp.vsh" : "shader/position_texture_color.vsh";
    auto fragment = engine().files().readText(fragmentFile);
    auto vertex = engine().files().readText(vertexFile);
    if (!fragment || !vertex) {
        // Names the fragment file when both are missing, the vertex file only when it alone is.
        // Nothing is cached, so the next call tries the files again.
        logError("filter {}: the shader {} is missing", filter.name, fragment ? vertexFile : fragmentFile);
        return nullptr;
    }
    auto shared = std::make_shared<const ShaderSource>(ShaderSource{key, std::move(*fragment), std::move(*vertex)});
    sources[key] = shared;
    return shared;
}

bool apply(Node& node, const Filter& filter, const std::vector<float>& values, FilterVertices vertices) {
    const int given = static_cast<int>(values.size());
    // Checked before any file is read. An empty list passes for every filter and means the
    // defaults; for hue, 0 or 1 values pass and 2 throw.
    if (filter.count != kAnyValues && given != 0 && given != filter.count) {
        throw ProgramError(fmt::format("filter.newFilter() - the parameters have a wrong amount! Expect {}, get {}.",
                                       filter.count, given));
    }
    auto shared = source(filter, vertices);
    if (!shared) return false;
    // Nodes drawn with the very same state share a batch, so the nodes of one filter with the same values share
    // one state; a node's own matrix gives it a state of its own.
    static std::map<std::string, std::weak_ptr<ShaderState>, std::less<>> states;
    const bool own = vertices == FilterVertices::modelView;
    // Hue 0.5 on world vertices gives "FILTER_HUE_NOMVP:0.5". No values give an empty tail, so
    // defaults left out and defaults spelled out have separate states. The key must be built here,
    // before `shared` is moved away below.
    const std::string key = fmt::format("{}:{}", shared->key, fmt::join(values, ","));
    // A cached state counts only if it was built on the very source object in hand; otherwise a
    // new one replaces it.
    if (!own)
        if (auto state = states[key].lock(); state && &state->source() == shared.get()) {
            node.setShader(std::move(state));
            return true;
        }
    auto state = std::make_shared<ShaderState>(std::move(shared));
    if (filter.count == 4) {
        // The check above guarantees four values here when any were given, so reading v[0] to v[3]
        // stays inside the array.
        const float* v = given == 0 ? filter.defaults.data() : values.data();
        state->set(filter.uniform, glm::vec4(v[0], v[1], v[2], v[3]));
    } else if (filter.count == 1) {
        state->set(filter.uniform, given == 0 ? filter.defaults[0] : values[0]);
    }
    if (own)
        state->set("u_modelView", Mat3(1.0F));
    else
        states[key] = state;
    node.setShader(std::move(state));
    return true;
}

}  // namespace

// Looks at the table alone; setFilter can still return false for this name when the shader files
// are missing.
bool hasFilter(std::string_view name) {
    return filterNamed(name) != nullptr;
}

bool setFilter(Node& node, FilterType type, const std::vector<float>& values, FilterVertices vertices) {
    return apply(node, filterOf(type), values, vertices);
}

bool setFilter(Node& node, std::string_view name, const std::vector<float>& values, FilterVertices vertices) {
    const Filter* filter = filterNamed(name);
    if (!filter) {
        logWarning("filter type[{}] is invalid", name);
        return false;
    }
    return apply(node, *filter, values, vertices);
}

void clearFilter(Node& node) {
    node.setShader(nullptr);
}

// Turning grey off removes whatever filter the node has, not just the grey one.
void enabledGray(Node& node, bool on) {
    if (on)
        setFilter(node, FilterType::gray);
    else
        clearFilter(node);
}

}  // namespace ondavel
