#pragma once

#include <span>

#include "engine/core/types.h"
#include "engine/text/text_layout.h"

namespace ondavel {

class Font;
class Label;
class Node;
class Renderer;

// Draws `glyphs` of `font` in the size, colour, effects and shader of `label`, faded and tinted as `shown` is
// displayed. The shadow, glow and outline go behind the text, each layer for all the glyphs at once so that no
// glyph's outline covers its neighbour; unrotated text lands on whole screen pixels, where it was rasterised.
void drawLabelGlyphs(Renderer& renderer, const Mat3& world, const Label& label, const Font& font,
                     std::span<const TextLayout::Glyph> glyphs, const Node& shown);

}  // namespace ondavel
