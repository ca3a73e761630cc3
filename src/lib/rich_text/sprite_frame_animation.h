#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

class Sprite;
struct SpriteFrame;

// A node that cycles sprite frames, `delay` seconds each, from its creation on while it is on the stage. At most one
// frame is advanced per engine frame, so a slow frame rate delays it rather than skipping frames. Without `loop` it
// stops after one pass, back on the first frame. Its size is the first frame's; the frames show from its origin.
class SpriteFrameAnimation : public Node {
public:
    SpriteFrameAnimation(std::vector<std::shared_ptr<SpriteFrame>> frames, double delay = 0.2, bool loop = true);

    // The frame shown, from 1.
    int frameNumber() const { return _frameNumber; }
    size_t frameCount() const { return _frames.size(); }

protected:
    void update(double dt) override;

private:
    std::vector<std::shared_ptr<SpriteFrame>> _frames;
    double _delay;
    bool _loop;
    int _frameNumber = 1;
    double _gathered = 0;
    Sprite* _sprite;
};

}  // namespace ondavel
