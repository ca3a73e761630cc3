#include <memory>

#include "engine/action/actions.h"
#include "engine/action/tween.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

// An action of no duration that does `fn` once per start, however often a composite applies its end state.
FiniteActionPtr instant(std::function<void(Node&)> fn) {
    return std::make_unique<Tween>(0, [fn = std::move(fn)](Node& node) {
        return [fn, &node, fired = false](double) mutable {
            if (fired) return;
            fired = true;
            fn(node);
        };
    });
}

}  // namespace

FiniteActionPtr delay(double seconds) {
    return std::make_unique<Tween>(seconds, [](Node&) { return Tween::Apply(); });
}

FiniteActionPtr call(std::function<void()> fn) {
    require(fn != nullptr, "call() - no function");
    return instant([fn = std::move(fn)](Node&) { fn(); });
}

FiniteActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

FiniteActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

FiniteActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace ondavel
