#pragma once

#include "app/views/view_base.h"

namespace ondavel {

// The window a component sample is shown in by the gallery: the whole design screen over a deep-sea backdrop, so
// that what the component draws reads as it would over the game.
class ComponentStageView : public ViewBase {
public:
    ComponentStageView();

    // The parent a sample builds its component into, the size of the design screen, origin at its lower left.
    Node& stage() const { return *_stage; }
    Node* windowFrame() const override { return _stage; }

private:
    Node* _stage = nullptr;
};

}  // namespace ondavel
