#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ondavel {

class Node;

// What a node can be drawn through instead of its normal program. Each takes a fixed number of values, or none for
// its defaults:
//   gray        4: weights of red, green, blue and alpha in the grey (default 0.299, 0.587, 0.114, 0)
//   rgb         4: factors of red, green, blue and alpha, 0 to 1 (default 1, 1, 1, 1)
//   hue         1: rotation in degrees, -180 to 180 (default 0)
//   brightness  1: shift, -1 to 1 (default 0)
//   saturation  1: factor, 0 to 2 (default 1)
//   contrast    1: factor, 0 to 4 (default 1)
//   exposure    1: stops, -10 to 10 (default 0)
//   outline, dropShadow: any values, all ignored; their look is in their shaders
enum class FilterType : uint8_t { gray, rgb, hue, brightness, saturation, contrast, exposure, outline, dropShadow };

// How the filter's vertex shader takes the vertices: as the engine delivers them, already in world units, or moved
// first by the node's own `u_modelView` matrix uniform (identity until set).
enum class FilterVertices : uint8_t { world, modelView };

// Whether a filter is registered under `name` ("GRAY", "RGB", "HUE", "BRIGHTNESS", "SATURATION", "CONTRAST",
// "EXPOSURE", "OUTLINE", "DROP_SHADOW").
bool hasFilter(std::string_view name);

// Gives `node` a program state of its own for the filter, so its values touch no other node; the compiled program
// is shared. A wrong number of values is a programming error. False, leaving the node as it was, when the filter's
// shader files are missing from "shader/" on the search paths.
bool setFilter(Node& node, FilterType type, const std::vector<float>& values = {},
               FilterVertices vertices = FilterVertices::world);
// The same by registered name, for names that come from data: an unknown one is logged and changes nothing.
bool setFilter(Node& node, std::string_view name, const std::vector<float>& values = {},
               FilterVertices vertices = FilterVertices::world);

// Back to the engine's normal program.
void clearFilter(Node& node);
// Grey with its default weights, or back to normal.
void enabledGray(Node& node, bool on);

}  // namespace ondavel
