/*
 * Staggers tips through one queue that holds waiting and running entries alike. addTip fills it,
 * tick starts the first entry that is not running, and the last step of a tip's action calls
 * finish, which removes the node and its entry. Running entries keep their place in the queue, so
 * they count towards the limit until they finish.
 */
#include "app/views/component/notify_layer.h"

#include <algorithm>

#include "app/views/component/tip.h"
#include "engine/action/actions.h"

namespace ondavel {
namespace {

constexpr double kRiseEase = 0.7;
constexpr double kFadeEase = 1.01;

}  // namespace

NotifyLayer::NotifyLayer() {
    setName("notifyLayer");
}

NotifyLayer::~NotifyLayer() = default;

void NotifyLayer::addTip(std::unique_ptr<Tip> tip) {
    if (_queue.size() >= TIP_MAX_NUM) return;
    // Taken before the move below, which leaves `tip` null.
    Ref<Node> node = tip.get();
    _queue.push_back({std::move(tip), node, false});
    // Three tips added together start at about 0, 0.5 and 1 s. The timer outlives the last tip
    // until a tick finds the queue empty, so a tip added in between reuses it.
    if (_timer == 0) _timer = every(TIP_INTERVAL_TIME, [this] { tick(); });
    if (_queue.size() == 1) start(_queue.front());
}

void NotifyLayer::tick() {
    auto waiting = std::find_if(_queue.begin(), _queue.end(), [](const Entry& entry) { return !entry.running; });
    if (_queue.empty()) {
        cancel(_timer);
        _timer = 0;
    } else if (waiting != _queue.end()) {
        start(*waiting);
    }
}

void NotifyLayer::start(Entry& entry) {
    entry.running = true;
    // Ownership passes to the layer here; from now on the entry knows the tip only through `node`.
    Node& tip = add(std::move(entry.waiting));
    // The callback gets the node's address rather than the entry's, because push_back and erase on
    // the vector can move entries. The address is only compared, never dereferenced.
    const Node* key = &tip;
    tip.runAction(
        sequence(easeIn(parallel(moveBy(TIP_PHASE_TIME, {0, TIP_RISE}), fadeTo(TIP_FADE_IN_TIME, 255)), kRiseEase),
                 easeIn(parallel(moveBy(TIP_PHASE_TIME, {0, TIP_RISE}), fadeOut(TIP_PHASE_TIME)), kFadeEase),
                 call([this, key] { finish(key); })));
}

void NotifyLayer::finish(const Node* node) {
    auto it =
        std::find_if(_queue.begin(), _queue.end(), [node](const Entry& entry) { return entry.node.get() == node; });
    if (it == _queue.end()) return;
    if (Node* tip = it->node.get()) tip->removeFromParent();
    _queue.erase(it);
}

}  // namespace ondavel
