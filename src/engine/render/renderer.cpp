#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/gl_program.h"
#include "engine/render/letterbox.h"
#include "engine/render/shader_state.h"
#include "engine/render/texture.h"

namespace ondavel {
namespace {

// Texture units the default program samples from in one draw call.
constexpr int kMaxBatchTextures = 8;
// The slot of a vertex that samples no texture (plain colour).
constexpr uint8_t kUntextured = 255;
// uint16 indices address this many vertices per draw call.
constexpr size_t kMaxBatchVertices = 65536;
// What a draw call of its own (a texture bind and a draw) is worth, in texture reads of one pixel, on a GPU: a run
// joins the draw call before it while that adds fewer reads than this, so that a busy board goes out in a few calls.
constexpr float kGpuDrawCallPixelReads = 200000;
// The drivers that run fragment programs on the processor. They read every unit that a program samples on every
// fragment, whichever it keeps, and there a draw call of its own always cost less than one more read over a
// sprite: each run goes out alone, sampling its one texture.
constexpr std::string_view kSoftwareDrivers[] = {"llvmpipe", "softpipe", "swrast", "SwiftShader"};
// Mesa's software driver allocates and frees its per-draw state every frame. Freed memory at the top of the heap is
// kept up to this much, instead of going back to the kernel and faulting in again at the next state change.
constexpr int kKeptHeapTop = 128 << 20;
// One stencil bit per nesting level.
constexpr int kMaxStencilDepth = 8;

// What the vertex buffer holds: 24 bytes a vertex.
struct GpuVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
    uint8_t slot, pad[3];
};
static_assert(sizeof(GpuVertex) == 24);

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute float a_slot;
uniform vec4 u_transform;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_slot;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_slot = a_slot;
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
)";

constexpr const char* kFragmentHeader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_uv;
varying vec4 v_color;
varying float v_slot;
)";

// The default program for a draw call whose vertices sample units `low` to `high` (each the one its slot names),
// or none when `low` is kUntextured; `plain` adds vertices of plain colour. Every fragment pays one texture read per
// unit, and a branch where there is a choice, so a draw call gets the narrowest program that serves it.
std::string defaultFragmentShader(uint8_t low, uint8_t high, bool plain, bool discardBelowThreshold) {
    std::string s = kFragmentHeader;
    const bool textured = low != kUntextured;
    if (textured)
        for (int i = low; i <= high; ++i) s += fmt::format("uniform sampler2D u_texture{};\n", i);
    if (discardBelowThreshold) s += "uniform float u_threshold;\n";
    s += "void main() {\n    vec4 c = v_color;\n";
    if (textured) {
        std::string pick;
        for (int i = low; i < high; ++i)
            pick += fmt::format("if (v_slot < {}.5) c *= texture2D(u_texture{}, v_uv);\n    else ", i, i);
        pick += fmt::format("c *= texture2D(u_texture{}, v_uv);\n", high);
        s += plain ? "    if (v_slot < 7.5) {\n    " + pick + "    }\n" : "    " + pick;
    }
    if (discardBelowThreshold) s += "    if (c.a <= u_threshold) discard;\n";
    s += "    gl_FragColor = c;\n}\n";
    return s;
}

// Draws of a batch that sample one slot and go out together, in the order they came. A draw joins an earlier run of
// its slot when it overlaps nothing drawn after that run, which looks the same and saves a draw call.
struct Run {
    size_t firstIndex = 0;  // where its indices start once the batch is laid out
    std::vector<uint16_t> indices;
    std::vector<Rect> boxes;  // each draw's bounds
    Rect bounds;              // all of them
    float area = 0;           // square design units
    uint8_t slot = 0;
    bool opaque = true;  // nothing of it lets through what lies below
    size_t indexCount() const { return indices.size(); }
};

// How many runs back a draw looks for one of its slot, and how many of their draws' bounds it may test on the way:
// enough for a heads-up layer of four seats, bounded for a board of overlapping fish.
constexpr size_t kRunLookBack = 24;
constexpr size_t kBoxTests = 96;

// One of the draw calls a batch is sent in.
struct Segment {
    size_t firstIndex;
    size_t indexCount;
    uint8_t low;  // the slots it samples, kUntextured for none
    uint8_t high;
    bool plain;   // has vertices of plain colour
    bool opaque;  // drawn without blending
    float area;   // square design units

    // An empty draw call at the run's first index, to be grown by the run and those after it.
    static Segment startingAt(const Run& run) { return {run.firstIndex, 0, kUntextured, 0, false, run.opaque, 0}; }
    // The texture reads a fragment pays when the call samples slots `low` to `high`.
    static int reads(uint8_t low, uint8_t high) { return low == kUntextured ? 0 : high - low + 1; }
};

// GL takes offsets into the bound buffer as pointers.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Adds the time of its scope to the frame's GL submission time.
class SubmitTimer {
public:
    explicit SubmitTimer(RenderStats& stats) : _stats(stats), _start(std::chrono::steady_clock::now()) {}
    ~SubmitTimer() {
        _stats.submitMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }
    SubmitTimer(const SubmitTimer&) = delete;
    SubmitTimer& operator=(const SubmitTimer&) = delete;

private:
    RenderStats& _stats;
    std::chrono::steady_clock::time_point _start;
};

struct StencilLevel {
    unsigned mask = 0;  // the bits tested while drawing inside this level
    unsigned ref = 0;   // their wanted values
};

}  // namespace

Color4 vertexColor(Color3 color, uint8_t opacity, BlendMode blend) {
    auto times = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return {times(color.r), times(color.g), times(color.b), blend == BlendMode::additive ? uint8_t{0} : opacity};
}

struct Renderer::Impl {
    Size design;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::shared_ptr<Texture> white;

    // Default programs by what they sample (see defaultProgram) and whether they discard below the mask threshold.
    std::array<std::array<std::unique_ptr<GlProgram>, kMaxBatchTextures * kMaxBatchTextures * 2 + 1>, 2> defaults;
    // Programs of shader states by key; a null entry is one that failed to build (logged once).
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> custom;

    // The batch being gathered, and its runs of consecutive draws from one texture.
    std::vector<GpuVertex> vertices;
    std::vector<uint16_t> indices;
    // The batch's runs are the first runCount; those after keep their storage for the next batches.
    std::vector<Run> runs;
    size_t runCount = 0;
    std::vector<Segment> segments;
    std::array<GLuint, kMaxBatchTextures> textures{};
    int textureCount = 0;
    const ShaderState* shader = nullptr;

    // The frame.
    int pixelWidth = 0;
    int pixelHeight = 0;
    Rect viewport;
    float ppu = 1;
    std::vector<Rect> clips;
    std::vector<StencilLevel> stencils;
    bool marking = false;
    float threshold = 0;
    bool blending = true;
    RenderStats current;
    RenderStats last;
    float drawCallCost = kGpuDrawCallPixelReads;

    // The default program that samples units `low` to `high` (none when `low` is kUntextured), with vertices of
    // plain colour among them when `plain`.
    GlProgram& defaultProgram(uint8_t low, uint8_t high, bool plain, bool discard) {
        const size_t key = low == kUntextured ? kMaxBatchTextures * kMaxBatchTextures * 2
                                              : (low * kMaxBatchTextures + high) * 2 + (plain ? 1 : 0);
        auto& slot = defaults[discard ? 1 : 0][key];
        if (!slot) {
            std::string error;
            slot = std::make_unique<GlProgram>(kVertexShader, defaultFragmentShader(low, high, plain, discard), error);
            require(slot->valid(), "Renderer - the default program does not build: " + error);
            glUseProgram(slot->name());
            glUniform4f(slot->uniform("u_transform"), 2 / design.width, 2 / design.height, -1, -1);
            if (low != kUntextured)
                for (int unit = low; unit <= high; ++unit)
                    glUniform1i(slot->uniform(fmt::format("u_texture{}", unit)), unit);
        }
        return *slot;
    }

    GlProgram* customProgram(const ShaderSource& source) {
        auto it = custom.find(source.key);
        if (it != custom.end()) return it->second.get();
        std::string error;
        auto program =
            std::make_unique<GlProgram>(source.vertex.empty() ? kVertexShader : source.vertex, source.fragment, error);
        if (!program->valid()) {
            logError("Renderer: shader '{}' does not build, drawing with the default: {}", source.key, error);
            program.reset();
        } else {
            glUseProgram(program->name());
            glUniform4f(program->uniform("u_transform"), 2 / design.width, 2 / design.height, -1, -1);
            glUniform1i(program->uniform("u_texture"), 0);
        }
        return custom.emplace(source.key, std::move(program)).first->second.get();
    }

    // The slot of `texture` in the batch, flushing first when the batch has no room for it.
    uint8_t slotFor(const Texture* texture) {
        if (shader) {
            // A shader state samples one texture, at unit 0.
            const GLuint name = texture ? texture->glName() : white->glName();
            if (textureCount == 1 && textures[0] != name) flush();
            textures[0] = name;
            textureCount = 1;
            return 0;
        }
        if (!texture) return kUntextured;
        const GLuint name = texture->glName();
        for (int i = 0; i < textureCount; ++i)
            if (textures[static_cast<size_t>(i)] == name) return static_cast<uint8_t>(i);
        if (textureCount == kMaxBatchTextures) flush();
        textures[static_cast<size_t>(textureCount)] = name;
        return static_cast<uint8_t>(textureCount++);
    }

    void prepare(const ShaderState* state, size_t vertexCount) {
        if (state != shader) {
            flush();
            shader = state;
        }
        if (vertices.size() + vertexCount > kMaxBatchVertices) flush();
    }

    void push(const Vertex& v, uint8_t slot, bool additive) {
        vertices.push_back({v.position.x,
                            v.position.y,
                            v.uv.x,
                            v.uv.y,
                            v.color.r,
                            v.color.g,
                            v.color.b,
                            additive ? uint8_t{0} : v.color.a,
                            slot,
                            {0, 0, 0}});
    }

    void setUniforms(GlProgram& program, const ShaderState& state) {
        GLint unit = 1;
        for (const auto& [name, value] : state.uniforms()) {
            const GLint at = program.uniform(name);
            if (at < 0) continue;
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, float>) {
                        glUniform1f(at, v);
                    } else if constexpr (std::is_same_v<T, Vec2>) {
                        glUniform2f(at, v.x, v.y);
                    } else if constexpr (std::is_same_v<T, glm::vec3>) {
                        glUniform3f(at, v.x, v.y, v.z);
                    } else if constexpr (std::is_same_v<T, glm::vec4>) {
                        glUniform4f(at, v.x, v.y, v.z, v.w);
                    } else if constexpr (std::is_same_v<T, Mat3>) {
                        glUniformMatrix3fv(at, 1, GL_FALSE, &v[0][0]);
                    } else {
                        glActiveTexture(GL_TEXTURE0 + unit);
                        glBindTexture(GL_TEXTURE_2D, v ? v->glName() : white->glName());
                        glUniform1i(at, unit++);
                    }
                },
                value);
        }
    }

    // Draws a batch with a shader state: one draw call, its texture at unit 0.
    void flushWithShader() {
        const SubmitTimer timer(current);
        GlProgram* program = customProgram(shader->source());
        const bool fallback = program == nullptr;
        if (fallback) {
            // A state whose program failed draws as the default, whose slot 0 is the state's texture.
            program = &defaultProgram(0, 0, false, marking);
            for (auto& v : vertices) v.slot = 0;
        }
        glUseProgram(program->name());
        if (!fallback) setUniforms(*program, *shader);
        if (fallback && marking) glUniform1f(program->uniform("u_threshold"), threshold);
        upload();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        float area = 0;
        for (size_t r = 0; r < runCount; ++r) area += runs[r].area;
        countFill(area, true, 1);
        draw(0, indices.size());
    }

    void countFill(float area, bool blended, int reads) {
        const double pixels = static_cast<double>(area) * ppu * ppu;
        current.pixels += pixels;
        if (blended) current.blendedPixels += pixels;
        current.textureReads += pixels * reads;
    }

    // Splits the batch into draw calls by cost: every fragment of a draw call pays a texture read for each unit of
    // the range it samples, so a run joins the draw call before it while the reads that this adds (the call's
    // area over the wider range, the run's over more units than its own one) cost less than a draw call.
    void flushDefault() {
        segments.clear();
        for (size_t r = 0; r < runCount; ++r) {
            const Run& run = runs[r];
            const bool textured = run.slot != kUntextured;
            if (!segments.empty()) {
                const Segment& seg = segments.back();
                const bool first = seg.low == kUntextured;
                const uint8_t low = !textured ? seg.low : first ? run.slot : std::min(seg.low, run.slot);
                const uint8_t high = !textured ? seg.high : first ? run.slot : std::max(seg.high, run.slot);
                const float joined = (seg.area + run.area) * static_cast<float>(Segment::reads(low, high));
                const float apart =
                    seg.area * static_cast<float>(Segment::reads(seg.low, seg.high)) + (textured ? run.area : 0);
                if ((joined - apart) * ppu * ppu > drawCallCost) segments.push_back(Segment::startingAt(run));
            }
            if (segments.empty()) segments.push_back(Segment::startingAt(run));
            Segment& seg = segments.back();
            seg.indexCount += run.indexCount();
            seg.area += run.area;
            seg.opaque = seg.opaque && run.opaque;
            if (!textured) {
                seg.plain = true;
            } else {
                seg.low = seg.low == kUntextured ? run.slot : std::min(seg.low, run.slot);
                seg.high = std::max(seg.high, run.slot);
            }
        }
        const SubmitTimer timer(current);
        upload();
        // Units 1 and up hold the batch's textures at their slots; unit 0 holds slot 0's, or the one texture of
        // a draw call that samples one alone (the cheaper change on a software driver: a bind, not a program).
        for (int i = 1; i < textureCount; ++i) {
            glActiveTexture(GL_TEXTURE0 + i);
            glBindTexture(GL_TEXTURE_2D, textures[static_cast<size_t>(i)]);
        }
        glActiveTexture(GL_TEXTURE0);
        GLuint onUnit0 = 0;
        for (const Segment& seg : segments) {
            const bool untextured = seg.low == kUntextured;
            const bool single = !untextured && seg.low == seg.high;
            const GLuint wanted = textures[single ? seg.low : 0];
            if (!untextured && wanted != onUnit0) {
                glBindTexture(GL_TEXTURE_2D, wanted);
                onUnit0 = wanted;
            }
            GlProgram& program = untextured ? defaultProgram(kUntextured, kUntextured, false, marking)
                                 : single   ? defaultProgram(0, 0, seg.plain, marking)
                                            : defaultProgram(seg.low, seg.high, seg.plain, marking);
            glUseProgram(program.name());
            if (marking) glUniform1f(program.uniform("u_threshold"), threshold);
            // Blending an opaque area gives what it draws; without it the driver skips reading what lies below.
            setBlending(!seg.opaque);
            countFill(seg.area, !seg.opaque, Segment::reads(seg.low, seg.high));
            draw(seg.firstIndex, seg.indexCount);
        }
        setBlending(true);
    }

    void setBlending(bool on) {
        if (on == blending) return;
        if (on)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        blending = on;
    }

    void upload() {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STREAM_DRAW);
    }

    void draw(size_t firstIndex, size_t count) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                       bufferOffset(firstIndex * sizeof(uint16_t)));
        ++current.drawCalls;
    }

    void flush() {
        if (runCount > 0) {
            // The runs in order, each one's indices together.
            indices.clear();
            for (size_t r = 0; r < runCount; ++r) {
                runs[r].firstIndex = indices.size();
                indices.insert(indices.end(), runs[r].indices.begin(), runs[r].indices.end());
            }
            if (shader)
                flushWithShader();
            else
                flushDefault();
        }
        vertices.clear();
        indices.clear();
        runCount = 0;
        textureCount = 0;
    }

    // The run that a draw sampling `slot` within `box` joins: the latest of its slot that nothing drawn since
    // overlaps the box, or a new one after the others.
    Run& runFor(uint8_t slot, const Rect& box) {
        size_t tests = kBoxTests;
        for (size_t r = runCount; r > 0 && runCount - r < kRunLookBack; --r) {
            Run& run = runs[r - 1];
            if (run.slot == slot) return run;
            if (!run.bounds.intersects(box)) continue;
            if (run.boxes.size() > tests) break;
            tests -= run.boxes.size();
            if (std::any_of(run.boxes.begin(), run.boxes.end(), [&box](const Rect& b) { return b.intersects(box); }))
                break;
        }
        if (runCount == runs.size()) runs.emplace_back();
        Run& run = runs[runCount++];
        run.indices.clear();
        run.boxes.clear();
        run.bounds = box;
        run.area = 0;
        run.slot = slot;
        run.opaque = true;
        return run;
    }

    // Adds a draw of `slot` over `area` square units within `box`: its vertices from `base` on, which `drawn` index.
    void addDraw(uint8_t slot, uint16_t base, std::span<const uint16_t> drawn, float area, bool opaque,
                 const Rect& box) {
        Run& run = runFor(slot, box);
        for (uint16_t i : drawn) run.indices.push_back(static_cast<uint16_t>(base + i));
        run.boxes.push_back(box);
        run.bounds = Impl::unionOf(run.bounds, box);
        run.area += area;
        run.opaque = run.opaque && opaque;
    }

    static Rect unionOf(const Rect& a, const Rect& b) {
        const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
        return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
    }

    // The bounds of a draw's vertices.
    static Rect boundsOf(std::span<const Vertex> vertices) {
        float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
        for (const Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Whether every corner lies beyond one edge of the design rectangle: the viewport would cut it all, so it is
    // neither batched nor counted.
    bool offBoard(std::span<const Vertex> corners) const {
        bool left = true, right = true, below = true, above = true;
        for (const Vertex& v : corners) {
            left = left && v.position.x < 0;
            right = right && v.position.x > design.width;
            below = below && v.position.y < 0;
            above = above && v.position.y > design.height;
        }
        return left || right || below || above;
    }

    // Whether a draw covers what lies below it entirely.
    static bool covers(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) {
        if (blend != BlendMode::normal || (texture && !texture->opaque())) return false;
        return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 255; });
    }

    void bindVertexLayout() {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
        glEnableVertexAttribArray(GlProgram::position);
        glVertexAttribPointer(GlProgram::position, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(GpuVertex, x)));
        glEnableVertexAttribArray(GlProgram::uv);
        glVertexAttribPointer(GlProgram::uv, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(GpuVertex, u)));
        glEnableVertexAttribArray(GlProgram::color);
        glVertexAttribPointer(GlProgram::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              bufferOffset(offsetof(GpuVertex, r)));
        glEnableVertexAttribArray(GlProgram::slot);
        glVertexAttribPointer(GlProgram::slot, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                              bufferOffset(offsetof(GpuVertex, slot)));
    }

    // The pixel rectangle of a world rectangle, edges rounded to the nearest pixel.
    void applyScissor() {
        const SubmitTimer timer(current);
        if (clips.empty()) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const Rect& r = clips.back();
        const auto x0 = static_cast<GLint>(std::lround(viewport.x + r.minX() * ppu));
        const auto y0 = static_cast<GLint>(std::lround(viewport.y + r.minY() * ppu));
        const auto x1 = static_cast<GLint>(std::lround(viewport.x + r.maxX() * ppu));
        const auto y1 = static_cast<GLint>(std::lround(viewport.y + r.maxY() * ppu));
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    }

    void applyStencil() {
        const SubmitTimer timer(current);
        if (stencils.empty()) {
            glDisable(GL_STENCIL_TEST);
            return;
        }
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(stencils.back().ref), stencils.back().mask);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilMask(0);
    }
};

Renderer::Renderer(Size designSize) : _impl(std::make_unique<Impl>()), _designSize(designSize) {
    require(designSize.width > 0 && designSize.height > 0, "Renderer - the design size must be positive");
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
#endif
    _impl->design = designSize;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = name ? name : "";
    if (std::any_of(std::begin(kSoftwareDrivers), std::end(kSoftwareDrivers),
                    [&driver](std::string_view software) { return driver.find(software) != std::string_view::npos; }))
        _impl->drawCallCost = 0;
    glGenBuffers(1, &_impl->vertexBuffer);
    glGenBuffers(1, &_impl->indexBuffer);
    require(_impl->vertexBuffer != 0, "Renderer - no GL context");
    const uint8_t white[4] = {255, 255, 255, 255};
    _impl->white = Texture::fromPixels(1, 1, white);
    _impl->vertices.reserve(4096);
    _impl->indices.reserve(6144);
}

Renderer::~Renderer() {
    _impl->defaults = {};
    _impl->custom.clear();
    _impl->white.reset();
    glDeleteBuffers(1, &_impl->vertexBuffer);
    glDeleteBuffers(1, &_impl->indexBuffer);
}

void Renderer::beginFrame(int pixelWidth, int pixelHeight) {
    Impl& m = *_impl;
    m.pixelWidth = std::max(pixelWidth, 1);
    m.pixelHeight = std::max(pixelHeight, 1);
    const Letterbox box{_designSize, {static_cast<float>(m.pixelWidth), static_cast<float>(m.pixelHeight)}};
    m.viewport = box.viewport();
    m.ppu = box.scale();
    m.clips.clear();
    m.stencils.clear();
    m.marking = false;
    m.shader = nullptr;
    m.vertices.clear();
    m.indices.clear();
    m.runCount = 0;
    m.textureCount = 0;
    m.current = {};

    const SubmitTimer timer(m.current);
    // A deleted texture's memory goes at the driver's next flush only if no draw comes first: Mesa's drivers keep
    // one that was left bound on a unit the later draws do not sample until that unit is bound again, a screenful
    // of pixels for each window or room let go. No draw of this frame has been sent yet, so the flush is free.
    if (Texture::takeDeleted()) glFlush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glViewport(0, 0, m.pixelWidth, m.pixelHeight);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(static_cast<GLint>(m.viewport.x), static_cast<GLint>(m.viewport.y),
               static_cast<GLsizei>(m.viewport.width), static_cast<GLsizei>(m.viewport.height));
    glEnable(GL_BLEND);
    m.blending = true;
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m.bindVertexLayout();
}

void Renderer::endFrame() {
    Impl& m = *_impl;
    m.flush();
    if (!m.clips.empty() || !m.stencils.empty()) {
        logError("Renderer: a frame ended with {} clip rects and {} stencil masks still pushed", m.clips.size(),
                 m.stencils.size());
        m.clips.clear();
        m.stencils.clear();
        m.applyScissor();
        m.applyStencil();
    }
    {
        // Hands the frame to the driver. A swap does that on a window, but not on an offscreen surface, where the
        // software driver would otherwise keep every frame's commands, and the textures they drew, for good.
        const SubmitTimer timer(m.current);
        glFlush();
    }
    m.last = m.current;
}

void Renderer::drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend,
                        const ShaderState* shader) {
    Impl& m = *_impl;
    if (m.offBoard(corners)) return;
    m.prepare(shader, 4);
    const uint8_t slot = m.slotFor(texture);
    const bool additive = blend == BlendMode::additive;
    const auto base = static_cast<uint16_t>(m.vertices.size());
    for (const Vertex& v : corners) m.push(v, slot, additive);
    static constexpr uint16_t kQuad[6] = {0, 1, 2, 2, 1, 3};
    const Vec2 across = corners[1].position - corners[0].position;
    const Vec2 up = corners[2].position - corners[0].position;
    m.addDraw(slot, base, kQuad, std::abs(across.x * up.y - across.y * up.x), Impl::covers(texture, corners, blend),
              Impl::boundsOf(corners));
    ++m.current.quads;
}

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices, BlendMode blend, const ShaderState* shader) {
    Impl& m = *_impl;
    // Checked without building the message each time: sprites drawn through their outlines come here by hundreds.
    if (vertices.size() > kMaxBatchVertices)
        throw ProgramError("Renderer::drawTriangles() - too many vertices for one call");
    if (std::any_of(indices.begin(), indices.end(), [&](uint16_t i) { return i >= vertices.size(); }))
        throw ProgramError("Renderer::drawTriangles() - an index points past the vertices");
    if (indices.empty() || m.offBoard(vertices)) return;
    m.prepare(shader, vertices.size());
    const uint8_t slot = m.slotFor(texture);
    const bool additive = blend == BlendMode::additive;
    const auto base = static_cast<uint16_t>(m.vertices.size());
    for (const Vertex& v : vertices) m.push(v, slot, additive);
    float area = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec2 a = vertices[indices[t + 1]].position - vertices[indices[t]].position;
        const Vec2 b = vertices[indices[t + 2]].position - vertices[indices[t]].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    m.addDraw(slot, base, indices, area, Impl::covers(texture, vertices, blend), Impl::boundsOf(vertices));
}

void Renderer::pushClipRect(const Rect& world) {
    Impl& m = *_impl;
    m.flush();
    m.clips.push_back(m.clips.empty() ? world : world.intersection(m.clips.back()));
    m.applyScissor();
}

void Renderer::popClipRect() {
    Impl& m = *_impl;
    require(!m.clips.empty(), "Renderer::popClipRect() - no clip rect is pushed");
    m.flush();
    m.clips.pop_back();
    m.applyScissor();
}

void Renderer::beginStencilMask(float alphaThreshold) {
    Impl& m = *_impl;
    require(!m.marking, "Renderer::beginStencilMask() - a mask is being drawn already");
    require(static_cast<int>(m.stencils.size()) < kMaxStencilDepth,
            "Renderer::beginStencilMask() - masks nest too deep");
    m.flush();
    const StencilLevel parent = m.stencils.empty() ? StencilLevel{} : m.stencils.back();
    const unsigned bit = 1U << m.stencils.size();
    // This level's bit starts clear everywhere, then the mask sets it where the parent levels let it draw.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    m.applyScissor();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(parent.ref | bit), parent.mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    m.stencils.push_back({parent.mask | bit, parent.ref | bit});
    m.marking = true;
    m.threshold = alphaThreshold;
}

void Renderer::endStencilMask(bool inverted) {
    Impl& m = *_impl;
    require(m.marking, "Renderer::endStencilMask() - no mask is being drawn");
    m.flush();
    m.marking = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (inverted) m.stencils.back().ref &= ~(1U << (m.stencils.size() - 1));
    m.applyStencil();
}

void Renderer::popStencil() {
    Impl& m = *_impl;
    require(!m.stencils.empty(), "Renderer::popStencil() - no stencil mask is pushed");
    if (m.marking) endStencilMask(false);
    m.flush();
    m.stencils.pop_back();
    m.applyStencil();
}

float Renderer::pixelsPerUnit() const {
    return _impl->ppu;
}

Rect Renderer::viewport() const {
    return _impl->viewport;
}

Vec2 Renderer::windowToDesign(Vec2 pixel, Size windowPixels) const {
    return Letterbox{_designSize, windowPixels}.toDesign(pixel);
}

Image Renderer::readPixels() const {
    const Impl& m = *_impl;
    Image image{m.pixelWidth, m.pixelHeight, {}};
    const size_t row = static_cast<size_t>(m.pixelWidth) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(m.pixelHeight));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m.pixelWidth, m.pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < m.pixelHeight; ++y)
        std::copy_n(bottomUp.data() + row * static_cast<size_t>(m.pixelHeight - 1 - y), row,
                    image.rgba.data() + row * static_cast<size_t>(y));
    return image;
}

void Renderer::setDrawCallCost(float pixelReads) {
    require(pixelReads >= 0, "Renderer::setDrawCallCost() - the cost cannot be negative");
    _impl->drawCallCost = pixelReads;
}

float Renderer::drawCallCost() const {
    return _impl->drawCallCost;
}

RenderStats Renderer::stats() const {
    return _impl->last;
}

}  // namespace ondavel
