#include <array>

#include "app/views/component/component_kit_samples.h"
#include "app/views/component/custom_filter.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

constexpr float SPACING = 230;

}  // namespace

// One fish as drawn, then through three filters configured by JSON: its hue turned, tinted gold, and washed out.
// The turned one keeps turning.
void customFilterSample(Node& parent) {
    const std::array<CustomFilter::Params, 4> filters{{
        {},
        {.shader = "hue", .uniforms = {{"u_hue", {120}}}},
        {.shader = "rgb", .uniforms = {{"u_colorParam", {1, 0.8F, 0.2F, 1}}}},
        {.shader = "saturation", .uniforms = {{"u_saturation", {0.15F}}}},
    }};
    const float left = parent.size().width / 2 - SPACING * 1.5F;
    for (size_t k = 0; k < filters.size(); ++k) {
        auto& fish = parent.add<Sprite>("icon/fish_06.png");
        fish.setPosition(left + SPACING * static_cast<float>(k), 290);
        fish.setScale(1.4F);
        fish.setAnchor({0.5F, 0.5F});
        if (k > 0) CustomFilter(filters[k]).apply(fish);
        fish.runAction(forever(sequence(moveBy(1.2, {0, 14}), moveBy(1.2, {0, -14}))));
    }
}

}  // namespace ondavel
