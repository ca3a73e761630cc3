/*
 * Turns a JSON text into a shader state that can be put on a node. setParameter checks the whole
 * record, gets the shader's sources from a process-wide cache and fills a fresh ShaderState. The
 * members are assigned last, so a failure on the way leaves the earlier filter usable by apply.
 */
#include "engine/render/json_filter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/shader_state.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

constexpr std::string_view KEY_PREFIX = "JSON_FILTER_";
constexpr size_t MAX_UNIFORM_VALUES = 4;

// The name becomes part of a file path, so slashes and dots are refused: hue_2 passes, Hue and
// ../hue do not. Emptiness needs its own test, since all_of is true for an empty range.
bool plainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The program sources by shader, shared while any filter uses them.
std::shared_ptr<const ShaderSource> sourceOf(const std::string& shader) {
    // Weak pointers let the texts go with their last user; the next request finds the entry
    // expired and reads the files again. The map has no lock, so calls must not overlap on two
    // threads.
    static std::map<std::string, std::weak_ptr<const ShaderSource>, std::less<>> sources;
    if (auto shared = sources[shader].lock()) return shared;
    const std::string fragmentFile = "shader/" + shader + ".fsh";
    auto fragment = engine().files().readText(fragmentFile);
    auto vertex = engine().files().readText(JsonFilter::VERTEX_FILE);
    if (!fragment || !vertex) {
        // When both files are missing, the fragment shader is the one named.
        logError("filter: the shader {} is missing", fragment ? std::string(JsonFilter::VERTEX_FILE) : fragmentFile);
        return nullptr;
    }
    auto shared = std::make_shared<const ShaderSource>(
        ShaderSource{std::string(KEY_PREFIX) + shader, std::move(*fragment), std::move(*vertex)});
    sources[shader] = shared;
    return shared;
}

std::optional<UniformValue> uniformOf(const nlohmann::json& value) {
    if (value.is_number()) return UniformValue(value.get<float>());
    // A list of one is refused: 5 is a float, but [5] is an error.
    if (!value.is_array() || value.size() < 2 || value.size() > MAX_UNIFORM_VALUES) return std::nullopt;
    std::vector<float> numbers;
    for (const auto& item : value) {
        if (!item.is_number()) return std::nullopt;
        numbers.push_back(item.get<float>());
    }
    switch (numbers.size()) {
        case 2: return UniformValue(Vec2{numbers[0], numbers[1]});
        case 3: return UniformValue(glm::vec3{numbers[0], numbers[1], numbers[2]});
        default: return UniformValue(glm::vec4{numbers[0], numbers[1], numbers[2], numbers[3]});
    }
}

}  // namespace

bool JsonFilter::setParameter(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which is_object()
    // rejects.
    const auto record = nlohmann::json::parse(json, nullptr, false);
    if (!record.is_object() || !record.contains("shader") || !record["shader"].is_string()) {
        logError("filter: the parameter is no record naming its shader");
        return false;
    }
    const std::string shader = record["shader"].get<std::string>();
    if (!plainName(shader)) {
        logError("filter: \"{}\" is no shader name", shader);
        return false;
    }
    // Gathered before the shader is looked up, so a bad value fails without reading any file.
    std::vector<std::pair<std::string, UniformValue>> uniforms;
    if (record.contains("uniforms")) {
        if (!record["uniforms"].is_object()) {
            logError("filter {}: its uniforms are no record", shader);
            return false;
        }
        for (const auto& [name, value] : record["uniforms"].items()) {
            auto uniform = uniformOf(value);
            if (!uniform) {
                logError("filter {}: uniform {} is neither a number nor 2 to 4 numbers", shader, name);
                return false;
            }
            uniforms.emplace_back(name, std::move(*uniform));
        }
    }
    auto source = sourceOf(shader);
    if (!source) return false;
    auto state = std::make_shared<ShaderState>(std::move(source));
    for (auto& [name, value] : uniforms) state->set(name, std::move(value));
    // The old state is replaced, not edited: other holders of it do not see the new values, and a
    // node needs apply again.
    _state = std::move(state);
    _parameter = std::string(json);
    return true;
}

bool JsonFilter::apply(Node& node) const {
    if (!_state) return false;
    node.setShader(_state);
    return true;
}

}  // namespace ondavel
