/*
 * Builds a GL program from two shader sources and counts the linked ones. The constructor compiles
 * both shaders, fixes the attribute slots and links; _name is set only at the end, so an earlier
 * return leaves the program invalid with the reason in error.
 */
#include "engine/render/gl_program.h"

#include <atomic>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>

namespace ondavel {
namespace {

std::atomic<int> livePrograms{0};

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the closing zero and is 0 when there is no log; one zeroed char at
    // least keeps the text terminated.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum type, std::string_view source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed along because a string_view need not end in a zero.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slot bindings take effect only at linking, so they must come before it.
    glBindAttribLocation(program, position, "a_position");
    glBindAttribLocation(program, uv, "a_uv");
    glBindAttribLocation(program, color, "a_color");
    glBindAttribLocation(program, slot, "a_slot");
    glLinkProgram(program);
    // A shader that is still attached is only marked here; GL frees it when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + infoLog(program, true);
        glDeleteProgram(program);
        return;
    }
    _name = program;
    ++livePrograms;
}

GlProgram::~GlProgram() {
    if (_name) --livePrograms;
    // GL calls need a current context. Without one only the count is lowered.
    if (_name && SDL_GL_GetCurrentContext()) glDeleteProgram(_name);
}

int GlProgram::liveCount() {
    return livePrograms;
}

int GlProgram::uniform(const std::string& name) {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    const GLint location = glGetUniformLocation(_name, name.c_str());
    // A location of -1 is stored too, so an absent name is asked for only once.
    _uniforms.emplace(name, location);
    return location;
}

}  // namespace ondavel
