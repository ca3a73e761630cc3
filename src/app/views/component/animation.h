#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace ondavel {

class AnimationMgr;
class Sprite;
struct SpriteFrame;

// Steps a sprite through its frames, one interval each, `times` times over (endlessly when 0), driven by the ticker
// (`animationMgr()`) from its first `play`. A run shows frames 1 to n from the moment `play` is called and ends on
// frame n; at most one frame is advanced per tick, so a slow frame rate makes it lag rather than skip. Stopping and
// pausing are independent. It leaves the ticker when destroyed.
class Animation {
public:
    using Callback = std::function<void()>;

    // `target` is the sprite whose frame it sets; `callback` runs when the play count is reached.
    explicit Animation(Ref<Sprite> target, Callback callback = {});
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Keeps the frames, then stops and rewinds.
    void setFrames(std::vector<std::shared_ptr<SpriteFrame>> frames);
    void setInterval(int milliseconds);
    // Restarts the count of plays; 0 plays endlessly.
    void setTimes(int times = 1);
    void setCallback(Callback callback) { _callback = std::move(callback); }

    int getFrameIndex() const { return _frameIndex; }
    int getFrameCount() const { return static_cast<int>(_frames.size()); }
    // Seconds per frame.
    double getInterval() const { return _interval; }
    bool isLoop() const { return _times == 0; }
    // The length of a run in seconds; 0 for an endless one.
    double getTotalTime() const;
    bool isStopped() const { return _stopped; }
    bool isPaused() const { return _paused; }

    // Shows the frame at the current index (the first after `setFrames` or `stop`) and joins the ticker.
    void play();
    // Rewinds to frame 1 with a fresh count; the frame shown stays until the next `play`.
    void stop();
    // No time gathers while paused.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    // One step of `dt` seconds; the ticker calls it.
    void update(double dt);
    // Leaves the ticker.
    void destroy();

private:
    void show();

    Ref<Sprite> _target;
    Callback _callback;
    std::vector<std::shared_ptr<SpriteFrame>> _frames;
    double _interval = 0;
    int _times = 1;
    int _frameIndex = 1;
    double _time = 0;
    int _playsDone = 0;
    bool _paused = false;
    bool _stopped = true;
    Ref<AnimationMgr> _ticker;
};

}  // namespace ondavel
