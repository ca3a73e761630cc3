#pragma once

#include <functional>
#include <memory>
#include <set>

#include "engine/core/lifetime.h"
#include "lib/loader/loader.h"

namespace ondavel {

class Texture;

// Preloads what the fishing room draws and plays (the table game_res_list): UI atlases, fish and effect atlases,
// backgrounds and sound effects. It holds the atlases it loaded for as long as it lives, so that the purge at a
// change of scene leaves them (a fish that swims in later, an effect, the next room) while nothing shows them; the
// backgrounds it leaves to the room that shows one.
class GameRes {
public:
    GameRes();
    GameRes(const GameRes&) = delete;
    GameRes& operator=(const GameRes&) = delete;

    // Adds the table's entries to the loader, a batch per list in the order bg, ui, fish, effect, sound.
    void parse();
    // Starts loading on the next frame; `callback` runs once the loader completes, whether every item loaded or not.
    void load(std::function<void()> callback);
    Loader& getLoader() { return _loader; }
    bool isLoaded() const { return _loaded; }

    const Lifetime& lifetime() const { return _lifetime; }

private:
    Loader _loader;
    bool _loaded = false;
    std::function<void()> _callback;
    std::set<std::shared_ptr<Texture>> _held;
    Lifetime _lifetime;
};

}  // namespace ondavel
