/*
 * Loads a skeleton node for each face of a character, shows one at a time and turns its animation
 * events into calls of the hooks. A call of play picks the face by angle, ends the former action
 * through stop, then records the new action, direction and face, which later calls and events rely
 * on. Effects are children too, tracked by id through references that turn null when the effect
 * dies. Leaving the scene drops faces, effects and shadow, after which play finds no face until
 * reloadAnim loads them again.
 */
#include "app/views/component/character_sprite.h"

#include <numbers>

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/direction.h"
#include "app/utils/res_path.h"
#include "app/views/component/animation_sp.h"
#include "app/views/component/effect.h"
#include "app/views/component/role_action.h"
#include "app/views/component/widget_factory.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace ondavel {
namespace {

constexpr float kNameSize = 20;
constexpr Color4 kNameColor{250, 210, 22, 255};
constexpr std::string_view kShadowImage = "common/shadow.png";

// Every direction but south and north uses the side face, west included; play mirrors it.
std::string faceOf(Direction dir) {
    switch (dir) {
        case Direction::SOUTH: return "1";
        case Direction::NORTH: return "2";
        default: return "3";
    }
}

// Standing and moving are kept out of the completion, end and keyed-event hooks; their keyed
// sounds still play.
bool specialAction(std::string_view action) {
    return action == RoleAction::STAND || action == RoleAction::MOVE;
}

}  // namespace

SpriteConfig CharacterSprite::rowOf(int spriteId) {
    const SpriteConfig* row = _C<SpriteConfig>().find(spriteId);
    if (!row) throw ProgramError(fmt::format("invalid sprite config id [{}]", spriteId));
    return *row;
}

// `_animScale` reads `_row`, so `_row` must stay declared before it. The faces are loaded but stay
// hidden until the first play.
CharacterSprite::CharacterSprite(int spriteId) : _row(rowOf(spriteId)), _animScale(_row.scale) {
    setCascadeOpacity(true);
    reloadAnim(spriteId, true);
    auto name = make<Label>("", kNameSize, WidgetFactory::DEFAULT_FONT_NAME);
    name->setTextColor(kNameColor);
    name->setShadow(TextShadow{.color = {0, 0, 0, 127}, .offset = {2, -3}, .blur = 2});
    name->setOutline(TextOutline{.color = {0, 0, 0, 255}, .width = 1});
    name->setAlignment(HAlign::center);
    name->setAnchor({0.5f, 0.5f});
    name->setPosition(0, static_cast<float>(_row.height));
    _name = &add(std::move(name), BODY);
    _shadow = &add(createShadow(), SHADOW);
}

CharacterSprite::~CharacterSprite() = default;

std::unique_ptr<Node> CharacterSprite::createShadow() {
    auto shadow = make<Sprite>(resPath::getUIFrame(kShadowImage));
    shadow->setAnchor({0.5f, 0.5f});
    return shadow;
}

Vec2 CharacterSprite::getUITop() const {
    // A row height of 130 gives a point 100 above the origin, while the name label sits at the
    // full 130.
    return toWorld({0, static_cast<float>(getHeight())});
}

void CharacterSprite::setName(const std::optional<std::string>& name) {
    if (!name) {
        _name->setVisible(false);
        return;
    }
    _name->setText(*name);
}

std::vector<int> CharacterSprite::faces() const {
    return _row.dirs.empty() ? std::vector<int>{1, 2, 3} : _row.dirs;
}

// Null comes back only when no face is loaded. With `dirs` {1}, an angle to the north finds
// neither "2" nor "3" and gets "1".
AnimationSp* CharacterSprite::faceFor(double angle) const {
    auto it = _faces.find(faceOf(direction::getDir(angle)));
    if (it != _faces.end()) return it->second;
    // A missing face: the side face serves, else the first loaded.
    if (auto side = _faces.find("3"); side != _faces.end()) return side->second;
    return _faces.empty() ? nullptr : _faces.begin()->second;
}

void CharacterSprite::play(std::string_view animName, double angle, int times, bool replay) {
    require(!animName.empty(), fmt::format("the sprite[{}] animation name is nill", _row.id));
    const int dir = static_cast<int>(direction::getDir(angle));
    // `times` and the exact angle are not compared, so such a call leaves both as they were.
    if (!replay && _direction == dir && _action == animName) return;
    AnimationSp* face = faceFor(angle);
    // Checked before any state changes, so a missing animation leaves the running action alone.
    if (!face || !face->hasAnimation(animName)) {
        logWarning("invalid animation name [{}] in sprite [{}]", animName, _row.id);
        return;
    }
    if (_face) _face->setVisible(false);
    // Must come before the new state is written: stop works on the old face and action and then
    // clears `_action` and `_direction`.
    stop();
    _times = times;
    // Several plays loop until the last one completes (see onComplete); one play holds its last pose.
    face->setAnimation(0, animName, _times != 1);
    face->setVisible(true);
    _action = std::string(animName);
    _direction = dir;
    _angle = angle;
    _hasAngle = true;
    _face = face;
    // Needs the new `_action` and `_face`, since the speed is looked up by action. A time scale
    // set during the former action ends here.
    setTimeScale(1);
    const auto scale = static_cast<float>(_animScale);
    const bool west = static_cast<Direction>(dir) == Direction::WEST;
    // A scale of 1.2 facing west becomes -1.2 by 1.2. A character with a single face is never
    // mirrored.
    face->setScale(west && mirrors() ? -scale : scale, scale);
}

// Within the same direction, or with no action, only the angle is stored. Crossing into another
// direction starts the action from its beginning on the new face, with the same `times`.
void CharacterSprite::turn(double angle) {
    if (_direction == static_cast<int>(direction::getDir(angle))) {
        _angle = angle;
        return;
    }
    if (_action.empty()) {
        _angle = angle;
        return;
    }
    // The name is copied because play calls stop, which clears `_action` while the name is still
    // needed.
    play(std::string(_action), angle, _times, true);
}

// The face stays visible and current. Clearing `_direction` along with `_action` lets the same
// action be started again without `replay`.
void CharacterSprite::stop() {
    if (!_face) return;
    _face->clearTracks();
    if (_action == RoleAction::MOVE) _face->setBonesToSetupPose();
    _action.clear();
    _direction.reset();
    engine().audio().stopEffect(_sound);
    _sound = EffectId::none;
}

bool CharacterSprite::hasAction(std::string_view animName, std::optional<double> angle) const {
    const AnimationSp* face = faceFor(angle.value_or(_angle));
    return face && face->hasAnimation(animName);
}

void CharacterSprite::setTimeScale(double scale) {
    _timeScale = scale;
    // An action speed of 1.5 with a scale of 2 runs the face at 3.
    if (_face) _face->setTimeScale(static_cast<float>(_row.speedOf(_action) * scale));
}

void CharacterSprite::setColor(Color3 color) {
    Node::setColor(color);
    for (auto& [key, face] : _faces) face->setColor(color);
}

// Only the faces change; the node's own opacity, and with it the name and shadow, stay as they
// are.
void CharacterSprite::setOpacity(uint8_t opacity) {
    for (auto& [key, face] : _faces) face->setOpacity(opacity);
}

void CharacterSprite::setPause(bool paused) {
    for (auto& [key, face] : _faces) paused ? face->pause() : face->resume();
}

void CharacterSprite::setFilter(std::string_view name, const std::vector<float>& params) {
    for (auto& [key, face] : _faces) face->setFilter(name, params);
}

void CharacterSprite::clearFilter() {
    for (auto& [key, face] : _faces) face->clearFilter();
}

void CharacterSprite::reloadAnim(int spriteId, bool noPlayAnim) {
    // An unknown id throws here, before the old faces are dropped.
    _row = rowOf(spriteId);
    dropFaces();
    for (int number : faces()) {
        const std::string face = std::to_string(number);
        // An `animId` of "101" and face 3 load "anim/role/101_3.skel" and its ".atlas".
        const std::string base = fmt::format("{}{}_{}", kRoleFolder, _row.animId, face);
        auto& node = add<AnimationSp>(AnimationSpParams{.skel = base + ".skel", .atlas = base + ".atlas"});
        node.setZOrder(BODY);
        node.setVisible(false);
        node.addEventListener(SkeletonEventKind::complete, [this](const AnimationSpEvent& e) { onComplete(e); });
        node.addEventListener(SkeletonEventKind::end, [this](const AnimationSpEvent& e) { onEnd(e); });
        node.addEventListener(SkeletonEventKind::event, [this](const AnimationSpEvent& e) { onKeyed(e); });
        _faces[face] = &node;
    }
    if (noPlayAnim || _action.empty()) return;
    const std::string action = _action;
    // Cleared first so that, if the new skeleton lacks the action, none is left recorded as
    // playing.
    _action.clear();
    play(action, _angle, _times, true);
}

void CharacterSprite::dropFaces() {
    for (auto& [key, face] : _faces) face->removeFromParent();
    _faces.clear();
    // `_face` points at one of the removed nodes, and stop and setTimeScale test it for null.
    _face = nullptr;
}

void CharacterSprite::onComplete(const AnimationSpEvent& event) {
    const std::string& name = event.animation;
    // With `times` 3 the animation loops and the third completion ends it; with 0 or less it loops
    // on and onActionComplete is not called.
    if (_times > 0 && _times <= event.loopCount && !specialAction(name)) {
        // Stopping before the hook lets the hook start the next action without having it cut off.
        if (!event.hasNew) stop();
        onActionComplete(name);
    }
    if (!specialAction(name) && name != RoleAction::DIE) _onCompleteWithOutTimes(name);
}

void CharacterSprite::onEnd(const AnimationSpEvent& event) {
    if (!specialAction(event.animation)) onActionEnd(event.animation);
}

void CharacterSprite::onKeyed(const AnimationSpEvent& event) {
    if (!event.hasData) return;
    if (event.name == EVENT_SOUND) {
        // The sound is chosen by the current action, not by the event's value; its handle is kept
        // so that stop can end it.
        const int sound = getActionSound(_action);
        if (sound > 0) _sound = engine().audio().playEffect(resPath::getSound(std::to_string(sound)));
        return;
    }
    if (!_action.empty() && !specialAction(_action)) onPlayAction(_action, event.name, event.value);
}

Effect* CharacterSprite::addEffectById(int effectId, std::optional<float> x, std::optional<float> y,
                                       std::function<void()> callback) {
    // An entry whose effect has died does not block a new one of the same id.
    if (auto it = _effects.find(effectId); it != _effects.end() && it->second) return nullptr;
    auto effect = make<Effect>(EffectParams{.effectId = effectId});
    effect->setCallback(std::move(callback));
    return &addEffect(std::move(effect), x, y);
}

Effect& CharacterSprite::addEffect(std::unique_ptr<Effect> effect, std::optional<float> x, std::optional<float> y) {
    require(_hasAngle, fmt::format("sprite [{}]: an effect is attached after an action has played", _row.id));
    Effect& placed = *effect;
    const int id = placed.getId();
    Ref<Effect> ref(placed);
    // The effect's own callback runs first and may already have removed the effect, hence the test
    // of `ref`.
    placed.setCallback([this, ref, own = placed.getCallback()] {
        if (own) own();
        if (ref) removeEffect(ref.get());
    });
    int layer = FRONT_EFFECTS;
    if (placed.getDirType() == DirType::ONE)
        layer = placed.getZOrderType() == EffectZOrderType::BACK ? BACK_EFFECTS : FRONT_EFFECTS;
    else
        layer = _angle >= std::numbers::pi ? FRONT_EFFECTS : BACK_EFFECTS;
    add(std::move(effect), layer);
    _effects[id] = ref;
    float px = x.value_or(0);
    float py = 0;
    if (y) {
        py = *y;
    } else {
        const auto height = static_cast<float>(_row.height);
        const auto posY = static_cast<float>(placed.getPosY());
        // With a height of 130 and a `posY` of 5, top gives 135, bottom 5 and middle (130 - 30) /
        // 2 + 5 = 55. A given `y` replaces all of this.
        switch (placed.getPosType()) {
            case EffectPosType::TOP: py = height + posY; break;
            case EffectPosType::BOTTOM: py = posY; break;
            case EffectPosType::MIDDLE: py = (height - static_cast<float>(kHeadRoom)) / 2 + posY; break;
            case EffectPosType::OTHER: break;
        }
    }
    placed.play(_angle);
    // Read after play has been given the angle: on a mirrored effect an x of 40 becomes -40.
    if (placed.scaleX() < 0) px = -px;
    placed.setPosition(px, py);
    return placed;
}

bool CharacterSprite::removeEffect(Effect* effect) {
    if (!effect) return false;
    effect->stop();
    // Matched by effect, not id, so a later effect that took over the same id keeps its entry.
    // Dead entries are swept out as well.
    std::erase_if(_effects, [effect](const auto& entry) { return entry.second.get() == effect || !entry.second; });
    if (effect->parent() == this) effect->removeFromParent();
    return true;
}

bool CharacterSprite::removeEffectById(int effectId) {
    auto it = _effects.find(effectId);
    return it != _effects.end() && removeEffect(it->second.get());
}

void CharacterSprite::clearEffects() {
    for (auto& [id, ref] : _effects) {
        if (!ref) continue;
        // Emptied first, so no callback can erase from `_effects` while this loop walks it; the
        // callers' callbacks do not run either.
        ref->setCallback({});
        if (ref->parent() == this) ref->removeFromParent();
    }
    _effects.clear();
}

void CharacterSprite::onExit() {
    Node::onExit();
    clearEffects();
    dropFaces();
    _action.clear();
    if (_shadow) {
        _shadow->removeFromParent();
        _shadow = nullptr;
    }
}

}  // namespace ondavel
