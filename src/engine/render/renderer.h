#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

class Texture;
class ShaderState;

// Both kinds blend premultiplied colour, so they share one GL blend state: additive is alpha 0 in the vertex.
enum class BlendMode : uint8_t { normal, additive };

// One corner of what is drawn: position in design units (y up), texture coordinates (0..1, v down from the
// texture's top), and the tint as premultiplied RGBA.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4 color;
};

// Premultiplies a tint for a vertex of the given blend.
Color4 vertexColor(Color3 color, uint8_t opacity, BlendMode blend);

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    // The fill, in drawable pixels as sent (before clipping): all that is drawn, what of it blends with what lies
    // below, and the texture reads it pays (a draw call that samples several units reads each on every pixel).
    double pixels = 0;
    double blendedPixels = 0;
    double textureReads = 0;
    // Time spent in the GL calls that send the frame (uploads, state changes, draws), apart from gathering it.
    double submitMs = 0;
};

// Pixels read back from the frame buffer: RGBA, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Draws the design space into the current GL context, batching everything that can share a draw call. Positions
// are world design units; the renderer maps the design rectangle onto its viewport (letterboxed). A batch holds up
// to 8 textures, both blends mixed, and breaks only on a 9th texture, a shader state, a clip or a stencil change. A
// draw that overlaps nothing drawn since the last one of its texture joins that one's run, so that a row of panels,
// icons and labels goes out in a call for each texture, not for each panel. The batch is sent in one vertex upload,
// split into draw calls where one would otherwise pay, on each of its pixels, reads from textures it does not show
// (see setDrawCallCost). Needs a current GL context from construction on.
class Renderer {
public:
    explicit Renderer(Size designSize);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame on a drawable of the given pixel size, cleared to black, with the design space letterboxed in it.
    void beginFrame(int pixelWidth, int pixelHeight);
    // Sends what is batched and finishes the frame.
    void endFrame();

    // Draws a textured quad: corners lower-left, lower-right, upper-left, upper-right. No texture means plain colour.
    void drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend = BlendMode::normal,
                  const ShaderState* shader = nullptr);
    // Draws indexed triangles.
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       BlendMode blend = BlendMode::normal, const ShaderState* shader = nullptr);

    // Clips drawing to a world rectangle (intersected with the current one) until the matching pop.
    void pushClipRect(const Rect& world);
    void popClipRect();
    // Stencil clipping: what is drawn between beginStencilMask and endStencilMask marks the mask (pixels whose
    // alpha, 0 to 1, exceeds `alphaThreshold`); then drawing keeps to the mask, or to its outside when `inverted`,
    // until popStencil. Masks nest, up to 8 deep.
    void beginStencilMask(float alphaThreshold);
    void endStencilMask(bool inverted);
    void popStencil();

    // Design units to drawable pixels: text is rasterised at this scale so that it stays sharp.
    float pixelsPerUnit() const;
    // The letterboxed design rectangle in drawable pixels (origin lower-left).
    Rect viewport() const;
    Size designSize() const { return _designSize; }
    // Maps a window pixel (origin top-left) to design units (y up).
    Vec2 windowToDesign(Vec2 pixel, Size windowPixels) const;

    // Reads the current frame buffer.
    Image readPixels() const;
    RenderStats stats() const;
    // What a draw call of its own is worth, in texture reads of one pixel: runs of several textures share a call
    // while that adds fewer reads. Set at construction for the driver, 0 (every texture its own call) on a software
    // one.
    void setDrawCallCost(float pixelReads);
    float drawCallCost() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    Size _designSize;
};

}  // namespace ondavel
