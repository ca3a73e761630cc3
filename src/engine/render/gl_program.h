#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace ondavel {

// A linked GL program with the renderer's attribute layout, and the locations of its uniforms looked up once each.
// Needs a current GL context.
class GlProgram {
public:
    // The attribute slots every program is linked with.
    enum Attribute : unsigned { position = 0, uv = 1, color = 2, slot = 3 };

    // Compiles and links; `error` receives the driver's log when that fails, leaving the program invalid.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return _name != 0; }
    unsigned name() const { return _name; }
    // The location of a uniform, -1 when the program has none of that name.
    int uniform(const std::string& name);
    // The linked programs alive in the process.
    static int liveCount();

private:
    unsigned _name = 0;
    std::unordered_map<std::string, int> _uniforms;
};

}  // namespace ondavel
