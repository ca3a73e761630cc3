#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

struct SpriteFrame;
class TextureCache;

// The atlas frames by name (`engine().frames()`). An atlas description is an XML property list: a `frames` dict of
// name -> {frame "{{x,y},{w,h}}", offset "{x,y}", rotated, sourceSize "{w,h}"} (or textureRect, spriteOffset,
// textureRotated, spriteSourceSize), in texture pixels, and a `metadata` dict with `textureFileName` (beside the
// description) and optionally `scale`, the texture's pixels per design unit (default 1).
class SpriteFrameCache {
public:
    explicit SpriteFrameCache(TextureCache& textures);
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads the atlas at `descriptionPath` (through the texture cache's resolver) and its texture. False, with one
    // error line, when the description or its texture cannot be loaded; a damaged frame is skipped with one error
    // line. Adding an atlas twice does nothing; a frame name another atlas has already is replaced.
    bool addAtlas(std::string_view descriptionPath);
    bool hasAtlas(std::string_view descriptionPath) const;
    // Forgets the atlas's frames and drops its texture from the texture cache (sprites showing them keep theirs).
    void removeAtlas(std::string_view descriptionPath);
    // Adds a frame made at run time, replacing one of that name; it belongs to no atlas.
    void add(std::string name, std::shared_ptr<SpriteFrame> frame);
    // The frame of that name, or nullptr.
    std::shared_ptr<SpriteFrame> find(std::string_view name) const;
    // The frame of that name, else the whole of the image file of that name (loaded through the texture cache);
    // nullptr, with one error line, when it is neither.
    std::shared_ptr<SpriteFrame> frameOrFile(std::string_view name);

private:
    struct Atlas {
        std::string texturePath;
        std::vector<std::string> frames;
    };
    TextureCache& _textures;
    std::map<std::string, Atlas, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>> _frames;
};

}  // namespace ondavel
