#include "engine/action/tween.h"

#include "engine/core/error.h"

namespace ondavel {

Tween::Tween(double duration, Begin begin) : FiniteAction(duration), _begin(std::move(begin)) {
    require(_begin != nullptr, "Tween - no begin function");
}

void Tween::onStart() {
    _apply = _begin(node());
}

void Tween::update(double t) {
    // Kept after stop: the function may be the caller of that stop.
    if (_apply) _apply(t);
}

}  // namespace ondavel
