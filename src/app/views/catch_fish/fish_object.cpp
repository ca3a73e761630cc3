/*
 * Moves a fish along a chain of timed curves and keeps its picture, shadow, tint and hit box in
 * step with it. `findParts` resolves the table row and the chain before construction, so a
 * constructed fish has both. From then on alive time drives everything: `update` advances it,
 * starts the swim display once it turns positive, finds the current segment and hands the sampled
 * point to `moveTo`. The position and heading cached there are what `checkCollison` tests against.
 */
#include "app/views/catch_fish/fish_object.h"

#include <cmath>
#include <numbers>

#include "app/app.h"
#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/catch_fish/shadow_layer.h"
#include "config/fish_path.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "lib/filters/filters.h"

namespace ondavel {
namespace {

// How long the fish fades in at birth and out at death, and how long a hit tints it, in seconds.
constexpr double kFadeInTime = 1;
constexpr double kFadeOutTime = 2;
constexpr double kHitTintTime = 0.4;
constexpr Color3 kHitTint{0xEC, 0x6C, 0x6C};
// The shadow lies this far right and down of the fish, and its depth layer further.
constexpr float kShadowOffset = 8;
// The aim marker pulses between its size and this share of it, a second each way.
constexpr float kAimPulse = 0.8F;
constexpr double kAimPulseTime = 1;
constexpr double kRadiansToDegrees = 180 / std::numbers::pi;

glm::dvec2 toVec(PathPoint p) {
    return {p.x, p.y};
}

std::shared_ptr<BezierChain> buildChain(const PathCurve& path, bool cache) {
    auto chain = std::make_shared<BezierChain>();
    chain->reserve(path.segments.size());
    for (size_t i = 0; i < path.segments.size(); ++i) {
        const PathSegment& s = path.segments[i];
        chain->emplace_back(toVec(path.segmentStart(i)), toVec(s.control), toVec(s.end), s.time, cache);
    }
    return chain;
}

}  // namespace

std::unique_ptr<FishObject> FishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    return std::unique_ptr<FishObject>(new FishObject(std::move(params), std::move(*parts)));
}

// A positive path id that names no row falls back to `pathConf`. An empty path is refused here, so
// a chain has at least one segment.
std::optional<FishObject::Parts> FishObject::findParts(const FishObjectParams& params) {
    auto fishes = _C<Fish>();
    const Fish* row = fishes.find(params.type);
    if (row == nullptr) {
        logWarning("fish type[{}] has no row in the fish table", params.type);
        return std::nullopt;
    }
    const auto paths = _C<FishPath>();
    const FishPath* pathRow = params.pathId > 0 ? paths.find(params.pathId) : nullptr;
    const PathCurve* path = pathRow ? &pathRow->path : (params.pathConf ? &*params.pathConf : nullptr);
    if (path == nullptr || path->segments.empty()) {
        logWarning("the path[{}] of fish[{}] is invalid", params.pathId, params.type);
        return std::nullopt;
    }
    std::shared_ptr<BezierChain> chain;
    // Chains of table paths alone enter the model's store, under their path id. A `pathConf` chain
    // stored there would be handed to later fish asking for that id.
    if (params.pathId > 0 && pathRow) {
        if (params.model) chain = params.model->getPathObject(params.pathId);
        if (!chain) {
            chain = buildChain(*path, true);
            if (params.model) params.model->setPathObject(params.pathId, chain);
        }
    } else {
        chain = buildChain(*path, false);
    }
    return Parts{.fishes = fishes, .row = row, .chain = std::move(chain), .firstPoint = path->start};
}

// `params` is moved away first, so the later initialisers read `_params`, which relies on its
// being declared before them.
FishObject::FishObject(FishObjectParams params, Parts parts)
    : _params(std::move(params)),
      _fishes(std::move(parts.fishes)),
      _row(parts.row),
      _chain(std::move(parts.chain)),
      _aliveTime(_params.aliveTime),
      _start(toVec(parts.firstPoint)),
      _turnCos(std::cos(_params.rotation)),
      _turnSin(std::sin(_params.rotation)) {
    setAnchor({static_cast<float>(_row->anchorX), static_cast<float>(_row->anchorY)});
    setCascadeOpacity(true);
    constexpr double kRoundingMargin = 1.000001;
    // Half the box's diagonal, squared, which spares the hit test a square root: a 60 x 80 box
    // gives 10000 / 4 = 2500, a reach of 50.
    _reachSquared = (_row->width * _row->width + _row->height * _row->height) / 4 * kRoundingMargin + 1e-6;
}

glm::dvec2 FishObject::place(glm::dvec2 point) const {
    glm::dvec2 placed = point;
    if (_params.rotation != 0) {
        const glm::dvec2 d = point - _start;
        // The signs suit a y that runs down: a quarter turn takes the offset (10, 0) to (0, -10),
        // which is up on the board.
        placed = {_start.x + d.x * _turnCos + d.y * _turnSin, _start.y + d.y * _turnCos - d.x * _turnSin};
    }
    return placed + glm::dvec2(_params.bornX, _params.bornY);
}

void FishObject::update(double dt) {
    dt *= _speed;
    if (_isPause) return;
    _aliveTime += dt;
    // A negative starting time delays the birth: the fish is neither shown nor moved until its
    // alive time passes zero.
    if (_aliveTime <= 0) return;
    if (!_isPlaying) {
        _isPlaying = true;
        playMove();
    }
    if (_endPlayBeHit && _aliveTime > *_endPlayBeHit) {
        setColor(colors::white);
        _endPlayBeHit.reset();
    }
    // A loop, since one long step may cross several segments. With segments of 2 s and 3 s, an
    // alive time of 4 skips the first and samples the second at 2 s.
    while (_segment < _chain->size() && _aliveTime >= _segmentStart + (*_chain)[_segment].getTimeLen()) {
        _segmentStart += (*_chain)[_segment].getTimeLen();
        ++_segment;
    }
    if (_segment >= _chain->size()) {
        removeShadow();
        _isMovedOut = true;
        return;
    }
    moveTo((*_chain)[_segment].getPoint(_aliveTime - _segmentStart, true));
}

void FishObject::moveTo(const Bezier::Sample& sample) {
    const glm::dvec2 pos = place(sample.position);
    const glm::dvec2 base = place(sample.base);
    // The heading runs from the sample's base to its position, with y flipped to point up.
    _angle = std::atan2(base.y - pos.y, pos.x - base.x);
    _cos = std::cos(_angle);
    _sin = std::sin(_angle);
    _x = pos.x;
    _y = pos.y;
    setPosition(static_cast<float>(pos.x), static_cast<float>(BOARD_HEIGHT - pos.y));
    // Node turns are clockwise and the picture faces down, so a fish heading right (0 degrees)
    // turns by 270 and one heading up (90) by 180.
    setRotation(static_cast<float>(270 - _angle * kRadiansToDegrees));
    if (Sprite* shadow = _dropShadow.get()) {
        if (auto* layer = dynamic_cast<ShadowLayer*>(shadow->parent())) layer->setFrame(*shadow, frame());
        const auto lift = kShadowOffset + static_cast<float>(getZOrder());
        shadow->setPosition(x() + lift, y() - lift);
        shadow->setRotation(rotation());
    }
}

// Walks on from the current segment with local copies, so asking ahead leaves the fish's own
// progress untouched.
std::optional<Vec2> FishObject::getFuturePos(double after) const {
    const double t = _aliveTime + after;
    size_t index = _segment;
    double start = _segmentStart;
    while (index < _chain->size() && t >= start + (*_chain)[index].getTimeLen()) {
        start += (*_chain)[index].getTimeLen();
        ++index;
    }
    if (index >= _chain->size()) return std::nullopt;
    const glm::dvec2 pos = place((*_chain)[index].pointAt(t - start).position);
    return Vec2{static_cast<float>(pos.x), static_cast<float>(BOARD_HEIGHT - pos.y)};
}

bool FishObject::checkCollison(double x, double y) const {
    const double dx = x - _x;
    const double dy = _y - y;
    // Most points are far from most fish: those beyond the box's corners (with a margin for rounding) are out.
    if (dx * dx + dy * dy > _reachSquared) return false;
    // Turns the offset into the fish's own axes. Heading up, a point 30 above gives along = 30 and
    // across = 0, a hit if the height is at least 60.
    const double along = dx * _cos + dy * _sin;
    const double across = -dx * _sin + dy * _cos;
    return std::abs(across) <= getWidth() / 2 && std::abs(along) <= getHeight() / 2;
}

void FishObject::playMove() {
    if (_row->moveAnim > 0) play({.resId = _row->moveAnim});
    setOpacity(0);
    runAction(fadeTo(kFadeInTime, 255));
    if (!_dropShadow && parent() && hasFilter("DROP_SHADOW")) {
        if (Sprite* shadow = ShadowLayer::of(*parent()).addShadow(frame())) {
            shadow->setAnchor(anchor());
            shadow->setScale(scaleX(), scaleY());
            _dropShadow = Ref<Sprite>(*shadow);
        }
    }
}

// Another hit during the tint pushes its end back. The end is in alive time, so a pause holds the
// tint and a speed of 8 shortens it to 0.05 s.
void FishObject::playBeHit() {
    _endPlayBeHit = _aliveTime + kHitTintTime;
    setColor(kHitTint);
}

void FishObject::playDie() {
    setDead();
    stopAimEffect();
    removeShadow();
    // With a death animation, its callback removes the fish and the fade merely runs alongside;
    // without one, removal waits for the fade.
    if (_row->dieAnim > 0) {
        play({.resId = _row->dieAnim, .callback = [this] { removeFromParent(); }});
        runAction(fadeTo(kFadeOutTime, 0));
    } else {
        runAction(sequence(fadeTo(kFadeOutTime, 0), removeSelf()));
    }
    if (_row->deadEffect > 0 && parent()) {
        // The effect hangs on the parent, so it outlives the fish and does not fade with it.
        auto& effect = parent()->add(
            std::make_unique<AnimationView>(AnimationViewParams{.resId = _row->deadEffect, .autoRemove = true}),
            zOrder() + 1);
        effect.setAnchor({0.5F, 0.5F});
        effect.setPosition(position());
        effect.play();
    }
}

void FishObject::playAimEffect() {
    stopAimEffect();
    auto& aim = add<Sprite>("catch_fish_ui/fish_aim.png");
    aim.setAnchor({0.5F, 0.5F});
    aim.setPosition(size().width * anchor().x, size().height * anchor().y);
    // Cancels the fish's own scale, which the marker inherits as a child: at a scale of 2 it
    // pulses between 0.5 and 0.4.
    const float own = scaleX() != 0 ? 1 / scaleX() : 1;
    aim.setScale(own);
    aim.runAction(forever(sequence(scaleTo(kAimPulseTime, own * kAimPulse), scaleTo(kAimPulseTime, own))));
    _aim = Ref<Sprite>(aim);
}

void FishObject::stopAimEffect() {
    if (Sprite* aim = _aim.get()) aim->removeFromParent();
    _aim.reset();
}

void FishObject::setRotation(float degrees) {
    Node::setRotation(degrees);
}

void FishObject::setColor(Color3 color) {
    AnimationView::setColor(color);
}

// The shadow is a node of the shadow layer, not a child, so it would stay behind if the fish left
// without this. Repeated calls do nothing, as happens when `update` runs on past the path's end.
void FishObject::removeShadow() {
    if (Sprite* shadow = _dropShadow.get()) shadow->removeFromParent();
    _dropShadow.reset();
}

}  // namespace ondavel
