/*
 * Keeps a shader source, required to be present and to have a key, beside a list of uniform values
 * searched front to back, where replacing a value leaves its name in the same position.
 */
#include "engine/render/shader_state.h"

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace ondavel {

ShaderState::ShaderState(std::shared_ptr<const ShaderSource> source) : _source(std::move(source)) {
    require(_source != nullptr, "ShaderState - source is null");
    require(!_source->key.empty(), "ShaderState - the source has no key");
}

void ShaderState::set(std::string_view name, UniformValue value) {
    for (auto& [key, existing] : _uniforms) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    _uniforms.emplace_back(std::string(name), std::move(value));
}

}  // namespace ondavel
