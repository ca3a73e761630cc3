#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/views/component/animation.h"
#include "engine/scene/sprite.h"

namespace ondavel {

struct AnimationViewParams {
    // The row of the animation table to load; none loads nothing until `setResId` or `play` names one.
    std::optional<int> resId;
    // The view's node name.
    std::string name;
    // Removes the view from its parent once the play count is reached.
    bool autoRemove = false;
    // Runs when the play count is reached, before the removal. It belongs to the view.
    std::function<void()> callback;
};

// A sprite that plays one row of the animation table through its own Animation: the base of the fish and of every
// effect of the room. It leaves the ticker when it leaves the stage; a pooled view that comes back plays again
// after `stop` and `play`.
class AnimationView : public Sprite {
public:
    struct PlayParams {
        std::optional<int> resId;
        std::function<void()> callback;
    };

    explicit AnimationView(AnimationViewParams params = {});

    // The function runs when the play count is reached, then the view removes itself when it was made to.
    void setCallback(std::function<void()> callback);
    // Loads the row unless it is the one loaded: its frames, interval and plays, the first frame's untrimmed size and
    // the row's scale. A row the table lacks, or a frame the atlases lack, is a ProgramError.
    void setResId(int id);
    std::optional<int> resId() const { return _resId; }
    double getTotalTime() const { return _animation.getTotalTime(); }
    Animation& getAnimation() { return _animation; }
    // The loaded row's scale; 1 when none is loaded.
    double getConfigScale() const { return _configScale; }

    virtual void play(PlayParams params = {});
    virtual void stop() { _animation.stop(); }
    virtual void pause() { _animation.pause(); }
    virtual void resume() { _animation.resume(); }

protected:
    void onExit() override;

private:
    Animation _animation;
    std::optional<int> _resId;
    bool _autoRemove;
    std::function<void()> _callback;
    double _configScale = 1;
};

}  // namespace ondavel
