#include "app/ctrls/game_res.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/utils/res_path.h"
#include "config/game_res_entry.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"

namespace ondavel {
namespace {

using List = GameResEntry::List;

using Held = std::set<std::shared_ptr<Texture>>;

// An image, kept in `held`, then its atlas's frames on that texture once it is in the cache.
LoadItem atlasItem(const std::string& image, std::string plist, Held& held) {
    return LoadItem::image(image, [plist = std::move(plist), &held](const std::shared_ptr<Texture>& texture) {
        if (!texture) return;
        held.insert(texture);
        if (!plist.empty()) engine().frames().addAtlas(plist);
    });
}

LoadItem itemOf(const GameResEntry& entry, Held& held) {
    switch (entry.list) {
        case List::ui:
            return atlasItem(resPath::getUIImage(entry.imgPath),
                             entry.plistPath.empty() ? std::string() : resPath::getUIImage(entry.plistPath), held);
        // A background is a screenful and a room shows one: the room holds what it shows, and the purge at the
        // change of scene takes the others.
        case List::bg: return LoadItem::image(resPath::getUIImage(entry.imgPath));
        case List::fish:
        case List::effect:
            return atlasItem(resPath::getAnim(entry.imgPath),
                             entry.plistPath.empty() ? std::string() : resPath::getAnim(entry.plistPath), held);
        case List::sound: return LoadItem::sound(resPath::getSound(entry.imgPath));
    }
    return LoadItem::sound(resPath::getSound(entry.imgPath));
}

}  // namespace

GameRes::GameRes() : _loader(app().jobSch(), app().animationCache()) {}

void GameRes::parse() {
    static constexpr std::array<List, 5> order{List::bg, List::ui, List::fish, List::effect, List::sound};
    const auto table = _C<GameResEntry>();
    for (List list : order) {
        std::vector<LoadItem> batch;
        for (const GameResEntry& entry : table)
            if (entry.list == list) batch.push_back(itemOf(entry, _held));
        if (!batch.empty()) _loader.addItems(std::move(batch));
    }
}

void GameRes::load(std::function<void()> callback) {
    _callback = std::move(callback);
    _loader.onComplete().connect(_lifetime, [this](bool) {
        _loaded = true;
        if (_callback) _callback();
    });
    // The loader works in the job scheduler's frames, so its first item waits for the next frame.
    _loader.start();
}

}  // namespace ondavel
