#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/sprite_config.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace ondavel {

class AnimationSp;
struct AnimationSpEvent;
class Effect;
class Label;

// A skeletal character of one `sprite_config` row, with up to three drawn faces (front "1", back "2", side "3"; the
// west side is the east side mirrored). It plays named actions towards an angle (radians, anticlockwise from east),
// shows a name over its head and a shadow under its feet, reports the end of actions to its hooks, and carries
// attached effects placed by height and facing.
class CharacterSprite : public Node {
public:
    static constexpr std::string_view EVENT_SOUND = "sound";
    static constexpr std::string_view kRoleFolder = "anim/role/";
    enum Layer { SHADOW = 0, BACK_EFFECTS = 1, BODY = 2, FRONT_EFFECTS = 3 };

    // An id with no row is a ProgramError ("invalid sprite config id [N]").
    explicit CharacterSprite(int spriteId);
    ~CharacterSprite() override;

    int getSpriteId() const { return _row.id; }
    const std::string& getAnimId() const { return _row.animId; }
    double getOrigScale() const { return _row.scale; }
    int64_t getObjectId() const { return _objectId; }
    void setObjectId(int64_t id) { _objectId = id; }
    double getTop() const { return _row.height; }
    double getHeight() const { return _row.height - kHeadRoom; }
    // The world position of the point above the head where captions go.
    Vec2 getUITop() const;
    // No name hides the label; a name sets its text (a hidden label stays hidden).
    void setName(const std::optional<std::string>& name);
    Label& nameLabel() const { return *_name; }

    Node* getShadow() const { return _shadow; }
    const std::string& getAnimName() const { return _action; }
    AnimationSp* getAnim() const { return _face; }
    const std::map<std::string, AnimationSp*>& getAnims() const { return _faces; }
    const std::map<int, Ref<Effect>>& getEffects() const { return _effects; }
    double angle() const { return _angle; }

    // Starts an action towards `angle`; without `replay` the current action in the current direction goes on.
    // An action the face lacks is logged and changes nothing.
    void play(std::string_view animName, double angle = 0, int times = 1, bool replay = false);
    void turn(double angle);
    void stop();
    bool hasAction(std::string_view animName, std::optional<double> angle = std::nullopt) const;
    // The action's own speed times `scale`, on the current face.
    void setTimeScale(double scale);
    // The scale the next play gives the face.
    void setAnimScale(double scale) { _animScale = scale; }
    void setColor(Color3 color) override;
    void setOpacity(uint8_t opacity) override;
    void setPause(bool paused);
    void setFilter(std::string_view name, const std::vector<float>& params = {});
    void clearFilter();
    void reloadAnim(int spriteId, bool noPlayAnim = false);

    // Nothing, and nullptr, when an effect of that id is attached already. Attaching needs an action played.
    Effect* addEffectById(int effectId, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                          std::function<void()> callback = {});
    Effect& addEffect(std::unique_ptr<Effect> effect, std::optional<float> x = std::nullopt,
                      std::optional<float> y = std::nullopt);
    bool removeEffect(Effect* effect);
    bool removeEffectById(int effectId);
    void clearEffects();

protected:
    static constexpr double kHeadRoom = 30;

    virtual std::unique_ptr<Node> createShadow();
    virtual void onActionComplete(const std::string& /*animName*/) {}
    virtual void onActionEnd(const std::string& /*animName*/) {}
    virtual void onPlayAction(const std::string& /*animName*/, const std::string& /*eventName*/,
                              const std::string& /*value*/) {}
    // A sound id for the action's keyed event "sound"; 0 for none.
    virtual int getActionSound(const std::string& /*animName*/) { return 0; }
    virtual void _onCompleteWithOutTimes(const std::string& /*animName*/) {}  // NOLINT(bugprone-reserved-identifier)

    void onExit() override;

private:
    static SpriteConfig rowOf(int spriteId);
    std::vector<int> faces() const;
    AnimationSp* faceFor(double angle) const;
    bool mirrors() const { return _row.dirs.size() != 1; }
    void onComplete(const AnimationSpEvent& event);
    void onEnd(const AnimationSpEvent& event);
    void onKeyed(const AnimationSpEvent& event);
    void dropFaces();

    SpriteConfig _row;
    int64_t _objectId = 0;
    std::map<std::string, AnimationSp*> _faces;
    AnimationSp* _face = nullptr;
    std::string _action;
    std::optional<int> _direction;
    double _angle = 0;
    bool _hasAngle = false;
    int _times = 1;
    double _timeScale = 1;
    double _animScale;
    std::map<int, Ref<Effect>> _effects;
    EffectId _sound = EffectId::none;
    Label* _name = nullptr;
    Node* _shadow = nullptr;
};

}  // namespace ondavel
