#pragma once

#include <memory>

namespace ondavel {

class Sprite;

// Hands out sprites and takes them back, for texts that show and drop many letters.
class SpritePool {
public:
    virtual ~SpritePool() = default;
    virtual std::unique_ptr<Sprite> requireSprite() = 0;
    virtual void releaseSprite(std::unique_ptr<Sprite> sprite) = 0;
};

}  // namespace ondavel
