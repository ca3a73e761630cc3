#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

struct SpriteFrame;
class TextureCache;
class Lifetime;

// The atlas frames by name (`engine().frames()`). An atlas description is an XML property list: a `frames` dict of
// name -> {frame "{{x,y},{w,h}}", offset "{x,y}", rotated, sourceSize "{w,h}"} (or textureRect, spriteOffset,
// textureRotated, spriteSourceSize), in texture pixels, and a `metadata` dict with `textureFileName` (beside the
// description) and optionally `scale`, the texture's pixels per design unit (default 1).
//
// A frame asked for before its atlas is loaded is looked up in the frame index (kIndexFile, written by the asset
// builder: one JSON object a line, {"atlas": description, "frames": [names]} or {"folder": name, "scale": pixels per
// design unit}), and its atlas is loaded then, once. The index also gives the texture cache its folder scales.
class SpriteFrameCache {
public:
    static constexpr std::string_view kIndexFile = "frames.json";

    explicit SpriteFrameCache(TextureCache& textures);
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads the atlas at `descriptionPath` (through the texture cache's resolver) and its texture. False, with one
    // error line, when the description or its texture cannot be loaded; a damaged frame is skipped with one error
    // line. Adding an atlas twice does nothing; a frame name another atlas has already is replaced.
    bool addAtlas(std::string_view descriptionPath);
    // The same with its texture decoded on the texture cache's worker (`TextureCache::loadAsync`): the atlas is there
    // from the poll after the decode, unless `owner` has gone by then (the texture is cached all the same). For a
    // screen to come, readied while another shows.
    void addAtlasAsync(std::string_view descriptionPath, const Lifetime& owner);
    bool hasAtlas(std::string_view descriptionPath) const;
    // Forgets the atlas's frames and drops its texture from the texture cache (sprites showing them keep theirs).
    void removeAtlas(std::string_view descriptionPath);
    // Removes every atlas that nothing shows (no frame of it held outside this cache, its texture held by nothing
    // else), then the texture cache's unused textures: for a change of scene. Frames made at run time stay. A frame of
    // a removed atlas asked for later loads its atlas again through the index. Returns the textures that went.
    size_t purgeUnused();
    // Asks for `purgeUnused` at the end of this frame, once the nodes removed during it are gone: for a change of
    // scene, after the new one has taken what it shows. Whatever must outlive the change (a preload for a later
    // scene) is held by its owner.
    void purgeUnusedLater() { _purgeAsked = true; }
    // The engine's step runs the purge asked for, if any, after the frame's removed nodes are destroyed. True when
    // one ran.
    bool runAskedPurge();
    // Adds a frame made at run time, replacing one of that name; it belongs to no atlas.
    void add(std::string name, std::shared_ptr<SpriteFrame> frame);
    // Reads the frame index at `file` through the resolver, replacing the one read before. It is read on its own at
    // the first frame that is not loaded; call this after the search paths or the index change. False, silently,
    // when there is no such file; a damaged line is skipped with one warning.
    bool loadIndex(std::string_view file = kIndexFile);
    // The frame of that name, loading its atlas when the index knows it; nullptr when there is none.
    std::shared_ptr<SpriteFrame> find(std::string_view name);
    // The frame of that name, else the whole of the image file of that name (loaded through the texture cache);
    // nullptr, with one error line, when it is neither.
    std::shared_ptr<SpriteFrame> frameOrFile(std::string_view name);
    // The name `frame` is known by, or empty when it is none of the loaded frames. Looks through them all: for a
    // caller that keeps what it finds.
    std::string nameOf(const SpriteFrame& frame) const;

private:
    struct Atlas {
        std::string texturePath;
        std::vector<std::string> frames;
    };
    // An atlas description read: its frames, texture and scale; none, with one error line, when it is not one.
    struct Description;
    std::unique_ptr<Description> describe(std::string_view descriptionPath) const;
    // The atlas that the index says holds `name`, loaded unless it has failed before; true when it has been loaded.
    bool loadAtlasOf(std::string_view name);

    TextureCache& _textures;
    bool _indexRead = false;
    std::map<std::string, std::string, std::less<>> _index;  // frame name -> atlas description
    std::set<std::string, std::less<>> _failedAtlases;
    std::map<std::string, Atlas, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>> _frames;
    bool _purgeAsked = false;
};

}  // namespace ondavel
