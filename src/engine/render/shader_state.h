#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/types.h"

namespace ondavel {

class Texture;

// The GLSL ES 1.00 source of a program. The renderer compiles each key once and keeps it, so every state that names
// the same key shares one program. The fragment shader receives `varying vec2 v_uv` and `varying vec4 v_color`
// (premultiplied) and samples the drawn texture as `uniform sampler2D u_texture`; an empty vertex source means the
// renderer's own, which feeds those varyings.
struct ShaderSource {
    std::string key;
    std::string fragment;
    std::string vertex;
};

using UniformValue = std::variant<float, Vec2, glm::vec3, glm::vec4, Mat3, std::shared_ptr<Texture>>;

// What a node draws with instead of the default program: a program and the values of its uniforms. Textures set
// as uniforms go to units 1 and up (unit 0 holds the drawn texture). Drawing with a state breaks the batch, except
// for consecutive draws with the very same state.
class ShaderState {
public:
    explicit ShaderState(std::shared_ptr<const ShaderSource> source);

    const ShaderSource& source() const { return *_source; }
    // Sets (or replaces) the value of the uniform `name`.
    void set(std::string_view name, UniformValue value);
    const std::vector<std::pair<std::string, UniformValue>>& uniforms() const { return _uniforms; }

private:
    std::shared_ptr<const ShaderSource> _source;
    std::vector<std::pair<std::string, UniformValue>> _uniforms;
};

}  // namespace ondavel
