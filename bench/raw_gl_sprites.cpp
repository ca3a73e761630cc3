/*
 * Draws the sprite scene with plain OpenGL ES 2 calls as a yardstick for the engine. The
 * constructor prepares what stays the same: program, textures and index buffer. `drawFrame`
 * recomputes all corners on the CPU, uploads them in one go and issues two draw calls, one for
 * each texture.
 */
#include "bench/raw_gl_sprites.h"

#include <cmath>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "bench/gl_window.h"
#include "engine/render/image_file.h"

namespace ondavel::bench {
namespace {

constexpr float kRadians = 3.14159265358979F / 180;

// Maps a 1024 by 576 area with its origin at the bottom left to clip space: (0, 0) becomes (-1,
// -1) and (1024, 576) becomes (1, 1).
constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / vec2(512.0, 288.0) - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }
)";

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("raw GL shader does not compile");
    return shader;
}

// Takes the image by value because premultiplying changes its pixels in place. The colours must be
// premultiplied to suit the blend function in `drawFrame`.
GLuint upload(Image image) {
    premultiply(image.rgba);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // No mipmaps are uploaded, so the minifying filter must be one that needs none, or the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return name;
}

}  // namespace

RawGlSprites::RawGlSprites(GlWindow& window) : _window(window), _places(placements()) {
    _window.makeCurrent();
    _program = glCreateProgram();
    glAttachShader(_program, compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(_program, compile(GL_FRAGMENT_SHADER, kFragment));
    // Attribute locations take effect at link time, so they are bound before it; `drawFrame`
    // relies on 0, 1 and 2.
    glBindAttribLocation(_program, 0, "a_position");
    glBindAttribLocation(_program, 1, "a_uv");
    glBindAttribLocation(_program, 2, "a_color");
    glLinkProgram(_program);
    _background = upload(backgroundArt());
    _atlas = upload(atlasArt(0));
    glGenBuffers(2, _buffers);
    // Quads: the background first, then the sprites.
    std::vector<uint16_t> indices;
    // Runs to kSprites inclusive, as quad 0 is the background. Quad 1 gets indices 4, 5, 6 and 6,
    // 5, 7: two triangles sharing an edge.
    for (int q = 0; q <= kSprites; ++q) {
        const auto b = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(),
                       {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 2),
                        static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 3)});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    // Sized once for all quads; `drawFrame` overwrites the corners in place and must write exactly
    // this many.
    _corners.resize(static_cast<size_t>(kSprites + 1) * 4);
}

RawGlSprites::~RawGlSprites() {
    _window.makeCurrent();
    glDeleteBuffers(2, _buffers);
    glDeleteTextures(1, &_background);
    glDeleteTextures(1, &_atlas);
    glDeleteProgram(_program);
}

void RawGlSprites::drawFrame() {
    _window.makeCurrent();
    const float turn = static_cast<float>(++_frame) * kTurnPerFrame;
    Corner* c = _corners.data();
    *c++ = {0, 0, 0, 1, 255, 255, 255, 255};
    *c++ = {kWidth, 0, 1, 1, 255, 255, 255, 255};
    *c++ = {0, kHeight, 0, 0, 255, 255, 255, 255};
    *c++ = {kWidth, kHeight, 1, 0, 255, 255, 255, 255};
    // Image rows start at the top while y grows upwards, so `v0`, the frame's top edge, goes to
    // the upper corners and `v1` to the lower ones.
    const float u0 = static_cast<float>(kFrameX) / kAtlasSide;
    const float u1 = static_cast<float>(kFrameX + kSpriteWidth) / kAtlasSide;
    const float v0 = static_cast<float>(kFrameY) / kAtlasSide;
    const float v1 = static_cast<float>(kFrameY + kSpriteHeight) / kAtlasSide;
    for (const Placement& p : _places) {
        // Negated because a positive angle here turns clockwise, while the formula below turns
        // counterclockwise with y up.
        const float radians = -(p.angle + turn) * kRadians;
        const float cs = std::cos(radians), sn = std::sin(radians);
        const float hx = kSpriteWidth / 2.0F, hy = kSpriteHeight / 2.0F;
        // Rotates an offset from the sprite's centre, then moves it to its position. At a quarter
        // turn, cosine 0 and sine 1, the offset (10, 0) becomes (0, 10).
        auto at = [&](float x, float y, float u, float v) {
            return Corner{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs, u, v, 255, 255, 255, 255};
        };
        *c++ = at(-hx, -hy, u0, v1);
        *c++ = at(hx, -hy, u1, v1);
        *c++ = at(-hx, hy, u0, v0);
        *c++ = at(hx, hy, u1, v0);
    }

    // State is set again in each frame, as other code may draw in the same context in between.
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_corners.size() * sizeof(Corner)), _corners.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Corner));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // A corner is 20 bytes: position at 0, texture coordinates at 8, colour at 16. These offsets
    // must follow `Corner`.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8));
    glEnableVertexAttribArray(2);
    // Normalized, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(16));
    // Arrays left enabled by other code in this context could point at buffers unfit for this
    // draw.
    for (unsigned i = 3; i < 8; ++i) glDisableVertexAttribArray(i);
    glBindTexture(GL_TEXTURE_2D, _background);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    // Starts 12 bytes in, past the background's six two-byte indices.
    glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(12));
    // Waits until the drawing is done, so that its cost falls within the timed frame.
    glFinish();
}

}  // namespace ondavel::bench
