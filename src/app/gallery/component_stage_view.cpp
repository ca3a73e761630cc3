/*
 * Lays a sea-coloured gradient and an empty stage node over the design size, both anchored at
 * their middle so that they coincide.
 */
#include "app/gallery/component_stage_view.h"

#include "engine/scene/color_layer.h"

namespace ondavel {
namespace {

constexpr Color4 DEEP_SEA{6, 28, 64, 255};
constexpr Color4 SHALLOW_SEA{28, 104, 156, 255};

}  // namespace

ComponentStageView::ComponentStageView() {
    const Size design = displaySize();
    auto& backdrop = add<ColorLayer>(Color4{255, 255, 255, 255}, design);
    backdrop.setGradient(DEEP_SEA, SHALLOW_SEA);
    backdrop.setAnchor({0.5F, 0.5F});
    auto& stage = add<Node>();
    stage.setName("stage");
    stage.setSize(design);
    stage.setAnchor({0.5F, 0.5F});
    // Both stage() and windowFrame() hand out this node, so it must stay a child of the view.
    _stage = &stage;
}

}  // namespace ondavel
