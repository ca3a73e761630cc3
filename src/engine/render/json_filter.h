#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ondavel {

class Node;
class ShaderState;

// A filter whose kind and values come in one JSON text:
//     {"shader": "hue", "uniforms": {"u_hue": 90}}
// `shader` names a fragment shader "shader/<name>.fsh" on the search paths (lowercase letters, digits and '_'),
// drawn over the engine's world-space vertex shader; each uniform is a number or a list of 2 to 4 numbers. The
// program is compiled once per shader and shared; each filter has a state of its own.
class JsonFilter {
public:
    static constexpr std::string_view VERTEX_FILE = "shader/position_texture_color_nomvp.vsh";

    JsonFilter() = default;
    virtual ~JsonFilter() = default;

    // Replaces the kind and values. False, with one error line, when the text is not such a record or names a
    // shader that is not there; the filter keeps what it had.
    bool setParameter(std::string_view json);
    const std::string& parameter() const { return _parameter; }
    // The state to draw with, or null before a good parameter.
    const std::shared_ptr<ShaderState>& state() const { return _state; }
    // Draws `node` through the filter; false, leaving it as it was, without a state.
    bool apply(Node& node) const;

private:
    std::string _parameter;
    std::shared_ptr<ShaderState> _state;
};

}  // namespace ondavel
